// The basic-dimension expert: its registration, its inputs, the class order
// of the pair and its swap, the association case, the result lists and the
// constructions the rules share.
#include "AdvisorFixture.h"
#include "QORComponentFactory.h"
#include "QORITTRSList.h"
#include "QORIZEKBasicDimensionExpert.h"
#include "QORMathComputeRGE.h"
#include "QORMathSphericalRGE.h"
#include "QORObjectModeler.h"
#include "QORTPSBasicDimData.h"
#include "QORTPSBasicDimensionExpert.h"

namespace {

class BasicDimensionExpertTest : public AdvisorTest {
 protected:
  void TearDown() override {
    lists_.clear();
    AdvisorTest::TearDown();
  }
  static QORIZEKBasicDimensionExpert_var NewExpert() {
    QORIZEKBasicDimensionExpert_var expert;
    EXPECT_EQ(
        QORInstantiateComponent("QORTPSBasicDimensionExpert", IID_QORIZEKBasicDimensionExpert, expert.OutPointer()),
        S_OK);
    return expert;
  }
  static QORTPSBasicDimensionExpert* Impl(QORIZEKBasicDimensionExpert* iExpert) {
    return static_cast<QORTPSBasicDimensionExpert*>(QORObjectModeler::TieExtension(iExpert));
  }
  // The element list of the given elements, kept by the fixture.
  QORITTRSList* ListOf(std::initializer_list<QORBaseUnknown*> iElements) {
    QORITTRSList_var list;
    QORCreateQORITTRSList(list.Out());
    int index = 0;
    for (QORBaseUnknown* element : iElements) list->AddTTRS(index++, element);
    lists_.push_back(list);
    return list.get();
  }
  std::vector<QORITTRSList_var> lists_;
};

TEST_F(BasicDimensionExpertTest, IsAComponentCreatedByNameWithAReusedTie) {
  QORMetaClass* meta = QORTPSBasicDimensionExpert::ClassMetaObject();
  EXPECT_STREQ(meta->GetClassName(), "QORTPSBasicDimensionExpert");
  EXPECT_EQ(meta->GetTypeOfClass(), QORComponent);
  ASSERT_EQ(meta->GetLateTypes().size(), 1u);
  EXPECT_STREQ(meta->GetLateTypes().front()->GetClassName(), "QORTPSBasicDimensionExpert");
  QORIZEKBasicDimensionExpert_var expert = NewExpert();
  ASSERT_TRUE(expert);
  QORIZEKBasicDimensionExpert_var again = QORIZEKBasicDimensionExpert_var::FromQuery(expert.get());
  EXPECT_EQ(again.get(), expert.get()) << "the object's tie is reused";
  EXPECT_EQ(Impl(expert.get())->AssociationCase(), 1);
}

TEST_F(BasicDimensionExpertTest, PutsThePairInClassOrderAndReachesItsRule) {
  QORMmrTTRSObject* cylinder = NewMember({Shape::Cylinder, 3.0});
  QORMmrTTRSObject* sphere = NewMember({Shape::Sphere, 2.0});
  QORIZEKBasicDimensionExpert_var expert = NewExpert();
  ASSERT_EQ(expert->SetFirstTTRS(cylinder, ListOf({cylinder})), S_OK);
  ASSERT_EQ(expert->SetSecondTTRS(sphere, ListOf({sphere})), S_OK);
  EXPECT_EQ(expert->ComputeBasicDimensions(), S_OK) << "the sphere-cylinder rule";
  QORTPSBasicDimensionExpert* impl = Impl(expert.get());
  EXPECT_TRUE(QORComCmp(impl->FirstTTRS(), sphere));
  EXPECT_TRUE(QORComCmp(impl->SecondTTRS(), cylinder));
  EXPECT_EQ(QORMathComputeRGE::LastPairSources().first,
            static_cast<const void*>(QORQuery<QORBaseUnknown>(sphere).get()))
      << "the sphere's geometry first";
  EXPECT_EQ(impl->AssociationCase(), 130) << "a sphere and a cylinder, by the class rule";
  // A second computation keeps the order.
  EXPECT_EQ(expert->ComputeBasicDimensions(), S_OK);
  EXPECT_TRUE(QORComCmp(impl->FirstTTRS(), sphere));

  QORRawCollPV* list = nullptr;
  EXPECT_EQ(expert->GetBasicDimensions(list), S_OK);
  ASSERT_NE(list, nullptr) << "a null pointer gets a list";
  ASSERT_EQ(list->Size(), 1);
  EXPECT_TRUE(QORComCmp(static_cast<QORTPSBasicDimData*>((*list)[1])->First(), sphere)) << "the sphere's element first";
  EXPECT_EQ(expert->GetConstructedGeometries(list), S_OK);
  EXPECT_EQ(list->Size(), 1) << "appended after the caller's entries (no construction geometry)";
  delete list;
}

TEST_F(BasicDimensionExpertTest, RefusesPairsWithoutARule) {
  QORMmrTTRSObject* first = NewSet(5);
  QORMmrTTRSObject* second = NewSet(5);
  QORIZEKBasicDimensionExpert_var expert = NewExpert();
  expert->SetFirstTTRS(first, ListOf({first, first, first}));
  expert->SetSecondTTRS(second, ListOf({second, second, second}));
  EXPECT_EQ(expert->ComputeBasicDimensions(), E_FAIL) << "complex with complex";

  QORMmrTTRSObject* sphere = NewMember({Shape::Sphere, 2.0});
  QORIZEKBasicDimensionExpert_var single = NewExpert();
  single->SetFirstTTRS(sphere, ListOf({sphere}));
  EXPECT_EQ(single->ComputeBasicDimensions(), E_FAIL) << "no second surface set";

  QORMmrTTRSObject* revolute = NewSet(4);
  QORIZEKBasicDimensionExpert_var missing = NewExpert();
  missing->SetFirstTTRS(sphere, ListOf({sphere}));
  missing->SetSecondTTRS(revolute, ListOf({revolute}));
  EXPECT_EQ(missing->ComputeBasicDimensions(), E_FAIL) << "an element of the revolute set missing";
}

TEST_F(BasicDimensionExpertTest, SettersRefuseNullAndChangeNothing) {
  QORMmrTTRSObject* sphere = NewMember({Shape::Sphere, 2.0});
  QORMmrTTRSObject* plane = NewMember({Shape::Face, 0.0, 0.0});
  QORIZEKBasicDimensionExpert_var expert = NewExpert();
  ASSERT_EQ(expert->SetFirstTTRS(sphere, ListOf({sphere})), S_OK);
  EXPECT_EQ(expert->SetFirstTTRS(nullptr, ListOf({plane})), E_FAIL);
  EXPECT_EQ(expert->SetFirstTTRS(plane, nullptr), E_FAIL);
  EXPECT_EQ(expert->SetSecondTTRS(nullptr, nullptr), E_FAIL);
  EXPECT_EQ(expert->SetGeometryProvider(nullptr), E_FAIL);
  EXPECT_TRUE(QORComCmp(Impl(expert.get())->FirstTTRS(), sphere));
  EXPECT_EQ(Impl(expert.get())->SecondTTRS(), nullptr);
  EXPECT_EQ(expert->SetGeometryProvider(ListOf({})), S_OK);
}

TEST_F(BasicDimensionExpertTest, APairWithoutGeometryTakesNoStaleCase) {
  QORMmrTTRSObject* sphere = NewMember({Shape::Sphere, 2.0});
  QORMmrTTRSObject* cylinder = NewMember({Shape::Cylinder, 3.0});
  QORIZEKBasicDimensionExpert_var expert = NewExpert();
  expert->SetFirstTTRS(sphere, ListOf({sphere}));
  expert->SetSecondTTRS(cylinder, ListOf({cylinder}));
  expert->ComputeBasicDimensions();
  EXPECT_EQ(Impl(expert.get())->AssociationCase(), 130);
  QORMmrTTRSObject* bare = NewSet(1);  // a cylindrical set without faces
  expert->SetSecondTTRS(bare, ListOf({bare}));
  expert->ComputeBasicDimensions();
  EXPECT_EQ(Impl(expert.get())->AssociationCase(), 1) << "the case no rule accepts";
}

TEST(BasicDimensionConstructions, EdgeLineAndAxisFootPoint) {
  const QORMathPlane z0(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1));
  const QORMathPlane x0(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0));
  QORMathLine edge;
  ASSERT_EQ(QORTPSBasicDimensionExpert::EdgeLine(z0, x0, edge), S_OK);
  EXPECT_TRUE(edge.GetDirection().IsParallel(QORMathVector(0, 1, 0)));
  EXPECT_LT(edge.DistanceTo(QORMathPoint(0, 0, 0)), 1e-9);
  EXPECT_LT(edge.DistanceTo(QORMathPoint(0, 7, 0)), 1e-9);
  EXPECT_EQ(QORTPSBasicDimensionExpert::EdgeLine(z0, QORMathPlane(QORMathPoint(0, 0, 1), QORMathVector(0, 0, 1)), edge),
            E_FAIL)
      << "parallel planes";

  QORMathPoint foot;
  const QORMathLine axis(QORMathPoint(1, 2, 5), QORMathVector(0, 0, 1));
  ASSERT_EQ(QORTPSBasicDimensionExpert::AxisFootPoint(axis, z0, foot), S_OK);
  EXPECT_LT(foot.DistanceTo(QORMathPoint(1, 2, 0)), 1e-9);
  EXPECT_EQ(
      QORTPSBasicDimensionExpert::AxisFootPoint(QORMathLine(QORMathPoint(0, 0, 1), QORMathVector(1, 0, 0)), z0, foot),
      E_FAIL);
}

}  // namespace
