// The inclusion operator: shared elements, the minimal distance of the two
// surface sets' representations against three times the tessellation
// accuracy, the walk over the second set's primitives (bags and their
// matrices, lines, strips and their facet centres, markers), the auxiliary
// axis and plane reps, the related set, the cache mode during the
// gathering, and the kept representations of the host left as they were.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "OperatorFixture.h"
#include "QOR3DCustomRep.h"
#include "QOR3DLineGP.h"
#include "QOR3DMarkerGP.h"
#include "QOR3DPlanarFaceGP.h"
#include "QORExtIVisu.h"
#include "QORExtensionMacros.h"
#include "QORGeomVisuTessParamAccess.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITPSOperatorIncludedTTRS.h"
#include "QORObjectModeler.h"
#include "QOROwnedRep.h"
#include "QORPolyVisuBVHMinimalDistance.h"
#include "QORSurfacicRep.h"
#include "QORTPSModelToolBox.h"
#include "QORTPSOperatorIncludedTTRS.h"
#include "QORTTRSSetCacheServices.h"

// The 3D visu of the test's surface sets (late type "QORTestInclusionTTRS"):
// it keeps the meshed faces of the set, or the representation a test gives
// the set, and records the cache mode each GetRep saw.
class QORETestInclusionVisu : public QORExtIVisu {
  QOR_DECLARE_CLASS(QORETestInclusionVisu)
 public:
  QORRep* BuildRep() override {
    auto given = Given().find(GetImpl());
    if (given != Given().end()) {
      QORRep* rep = given->second;
      Given().erase(given);
      return rep;
    }
    QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
    QORTPSModelToolBox::GetTTRSRep(GetImpl(), bag);
    bag->ComputeBoundingElement(1);
    return bag;
  }
  QORRep* GetRep() override {
    ModesSeen().push_back(QORTTRSSetCacheServices::Mode());
    return QORExtIVisu::GetRep();
  }
  // The rep the set keeps at its first GetRep (the visu takes it over).
  static std::map<QORBaseUnknown*, QORRep*>& Given() {
    static std::map<QORBaseUnknown*, QORRep*> given;
    return given;
  }
  static std::vector<int>& ModesSeen() {
    static std::vector<int> seen;
    return seen;
  }
};
QOR_DEFINE_CLASS(QORETestInclusionVisu, QORDataExtension, QORExtIVisu::MetaObject(), QORUntracked,
                 "QORTestInclusionTTRS")
QOR_DEFINE_TIE(QORITPS3DGeoVisu, QORETestInclusionVisu, QORTieReuse)

namespace {

class InclusionOperator : public OperatorTest {
 protected:
  void SetUp() override {
    OperatorTest::SetUp();
    static const bool registered = [] {
      QORRegister_QORETestInclusionVisu_QORITPS3DGeoVisu();
      return true;
    }();
    (void)registered;
    QORETestInclusionVisu::ModesSeen().clear();
    QORGeomVisuTessParamAccess::SetAccuracy(1, 0.01);
    QORPolyVisuBVHMinimalDistance::Reset();
  }
  void TearDown() override {
    for (auto& [set, rep] : QORETestInclusionVisu::Given()) rep->Destroy();
    QORETestInclusionVisu::Given().clear();
    OperatorTest::TearDown();
  }

  static QORITPSOperatorIncludedTTRS_var NewOperator() {
    QORITPSOperatorIncludedTTRS_var op;
    EXPECT_EQ(QORTPSInstantiateComponent(37, IID_QORITPSOperatorIncludedTTRS, op.OutPointer()), S_OK);
    return op;
  }
  static QORTPSOperatorIncludedTTRS* Impl(QORITPSOperatorIncludedTTRS* iOperator) {
    return dynamic_cast<QORTPSOperatorIncludedTTRS*>(QORObjectModeler::TieExtension(iOperator));
  }
  // A surface set of the test's late type on the faces of the shape.
  QORMmrTTRSObject* SetOn(const QORGeomShape& iShape, int iClass = 2, int iAdvancedClass = 10) {
    auto* set = Keep(new QORMmrTTRSObject(iClass, "QORTestInclusionTTRS"));
    set->AddBRepFaces(iShape);
    set->SetAdvancedClass(iAdvancedClass);
    return set;
  }
  // The rectangle [x0, x1] x [y0, y1] at height z.
  QORMmrTTRSObject* Rectangle(double iX0, double iX1, double iY0, double iY1, double iZ, int iAdvancedClass = 10) {
    return SetOn(QORGeomShape::MakeRectangle(QORMathPoint(0, 0, iZ), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0),
                                             iX0, iX1, iY0, iY1),
                 2, iAdvancedClass);
  }
  // A set whose representation is the one given.
  QORMmrTTRSObject* SetShowing(QORRep* iRep) {
    auto* set = Keep(new QORMmrTTRSObject(2, "QORTestInclusionTTRS"));
    QORETestInclusionVisu::Given()[set] = iRep;
    return set;
  }
  static QOR3DCustomRep* CustomOf(QORGraphicPrimitive* iPrimitive) {
    QOR3DCustomRep* rep = QOR3DCustomRep::CreateRep();
    rep->AddGP(iPrimitive);
    return rep;
  }
  // Compute's result and GetResult's answer (-9 when it fails).
  static std::pair<HRESULT, int> Run(QORITPSOperatorIncludedTTRS* iOperator) {
    const HRESULT computed = iOperator->Compute();
    int result = -9;
    if (FAILED(iOperator->GetResult(&result))) result = -9;
    return {computed, result};
  }
  std::pair<HRESULT, int> Include(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond, bool iAuxiliary = false) {
    QORITPSOperatorIncludedTTRS_var op = NewOperator();
    EXPECT_EQ(op->SetFirstTTRS(TTRS(iFirst).get()), S_OK);
    EXPECT_EQ(op->SetSecondTTRS(TTRS(iSecond).get()), S_OK);
    if (iAuxiliary) op->SetRepOption();
    return Run(op.get());
  }
  static QORRep* KeptRepOf(QORBaseUnknown* iSet) {
    QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(iSet);
    return visu ? visu->GiveRep() : nullptr;
  }
  static QORListValQORBaseUnknown_var ComponentsOf(QORBaseUnknown* iSet) {
    QORListValQORBaseUnknown_var components;
    TTRS(iSet)->GetComponents(&components);
    return components;
  }
};

using Outcome = std::pair<HRESULT, int>;

TEST_F(InclusionOperator, ByTheDistanceOfTheRepresentations) {
  QORMmrTTRSObject* top = Rectangle(0, 10, 0, 10, 10);
  const struct {
    const char* what;
    QORMmrTTRSObject* second;
    int expected;
  } rows[] = {
      {"the bottom face", Rectangle(0, 10, 0, 10, 0), 0},
      {"half on the top face", Rectangle(5, 15, 0, 10, 10), 1},
      {"within 0.02 of it", Rectangle(2, 8, 2, 8, 10.02), 2},
      {"0.05 above it", Rectangle(2, 8, 2, 8, 10.05), 0},
      {"beside it", Rectangle(20, 30, 0, 10, 10), 0},
      {"the same set", top, 2},
  };
  for (const auto& row : rows) EXPECT_EQ(Include(top, row.second), Outcome(S_OK, row.expected)) << row.what;

  // Without tessellation parameters the accuracy is 0: only touching counts.
  QORGeomVisuTessParamAccess::SetAvailable(false);
  EXPECT_EQ(Include(top, Rectangle(2, 8, 2, 8, 10.02)), Outcome(S_OK, 0));
  EXPECT_EQ(Include(top, Rectangle(2, 8, 2, 8, 10)), Outcome(S_OK, 2));
}

TEST_F(InclusionOperator, RunsAgainOnTheSameInputs) {
  // Each Compute gathers the reps anew; the point rep that walks the second
  // set's vertices survives the old bag.
  QORMmrTTRSObject* top = Rectangle(0, 10, 0, 10, 10);
  QORMmrTTRSObject* half = Rectangle(5, 15, 0, 10, 10);
  QORITPSOperatorIncludedTTRS_var op = NewOperator();
  ASSERT_EQ(op->SetFirstTTRS(TTRS(top).get()), S_OK);
  ASSERT_EQ(op->SetSecondTTRS(TTRS(half).get()), S_OK);
  EXPECT_EQ(Run(op.get()), Outcome(S_OK, 1));
  QOR3DPointRep* point = Impl(op.get())->PointRep();
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(Run(op.get()), Outcome(S_OK, 1));
  EXPECT_EQ(Impl(op.get())->PointRep(), point);
  EXPECT_TRUE(Impl(op.get())->Bag()->IsAncestorOf(point));
  // The second set's face was read, not emptied.
  QORRep* kept = KeptRepOf(half);
  ASSERT_NE(kept, nullptr);
  int vertices = 0;
  for (QORRep* child : *kept->GetChildren())
    if (auto* surfacic = dynamic_cast<QORSurfacicRep*>(child))
      for (int i = 0; i < surfacic->GetGPSize(); ++i)
        if (auto* face = dynamic_cast<QOR3DPlanarFaceGP*>(surfacic->GetGP(i)))
          vertices += static_cast<int>(face->GetVertices().size());
  EXPECT_GT(vertices, 0);
  EXPECT_EQ(Include(top, half), Outcome(S_OK, 1));
}

TEST_F(InclusionOperator, SharedElementsNeedNoRepresentation) {
  QORMmrTTRSObject* top = Rectangle(0, 10, 0, 10, 10);
  QORMmrTTRSObject* bottom = Rectangle(0, 10, 0, 10, 0);
  QORMmrTTRSObject* both = SetOn(QORGeomShape::MakeCompound(
      {QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 10), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), 0, 10, 0,
                                   10),
       QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), 0, 10, 0,
                                   10)}));
  QORListValQORBaseUnknown_var topElements = ComponentsOf(top);
  QORListValQORBaseUnknown_var bottomElements = ComponentsOf(bottom);
  QORListValQORBaseUnknown_var bothElements;
  bothElements.Append(topElements[1]);
  bothElements.Append(bottomElements[1]);
  QORTPSTTRSElementsService::SetRelatedElements(top, 3, topElements);
  QORTPSTTRSElementsService::SetRelatedElements(bottom, 3, bottomElements);
  QORTPSTTRSElementsService::SetRelatedElements(both, 3, bothElements);

  // Every element of the second is one of the first's.
  EXPECT_EQ(Include(both, top), Outcome(S_OK, 2));
  EXPECT_TRUE(QORETestInclusionVisu::ModesSeen().empty());  // no rep asked
  EXPECT_EQ(QORPolyVisuBVHMinimalDistance::RunCount(), 0);

  // Or of the first's related set, once the rep path is refreshed.
  top->SetRelatedTTRS(bottom);
  QORITPSOperatorIncludedTTRS_var op = NewOperator();
  ASSERT_EQ(op->SetFirstTTRS(TTRS(top).get()), S_OK);
  ASSERT_EQ(op->SetSecondTTRS(TTRS(both).get()), S_OK);
  EXPECT_EQ(Run(op.get()), Outcome(S_OK, 1));
  ASSERT_EQ(op->RefreshRepPath(), S_OK);
  int result = 0;
  EXPECT_EQ(op->GetResult(&result), E_FAIL);  // to be computed again
  EXPECT_EQ(Run(op.get()), Outcome(S_OK, 2));
  // A new first set drops the related set.
  ASSERT_EQ(op->SetFirstTTRS(TTRS(top).get()), S_OK);
  EXPECT_EQ(Run(op.get()), Outcome(S_OK, 1));

  // The related set's representation joins the first's.
  ASSERT_EQ(op->RefreshRepPath(), S_OK);
  QORTPSTTRSElementsService::SetRelatedElementsFail(both, 3, true);
  EXPECT_EQ(Run(op.get()), Outcome(S_OK, 2));
  EXPECT_EQ(Impl(op.get())->FirstRep()->GetChildCount(), 2);
}

TEST_F(InclusionOperator, WalksTheSecondRepresentationDownToItsPrimitives) {
  QORMmrTTRSObject* square = Rectangle(0, 10, 0, 10, 0);

  // A bag moved down by 5 over a line at z = 5: the line lies on the square.
  const float line[6] = {2, 2, 5, 8, 8, 5};
  QOR3DBagRep* moved = QOR3DBagRep::CreateRep();
  const float down[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -5, 0, 0, 0, 1};
  moved->SetMatrix(down);
  moved->AddChild(CustomOf(new QOR3DLineGP(line, 2)));
  EXPECT_EQ(Include(square, SetShowing(moved)), Outcome(S_OK, 2));

  // A strip whose vertices all lie on the two bands, but not its facets.
  QORMmrTTRSObject* bands =
      SetOn(QORGeomShape::MakeCompound({QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0),
                                                                    QORMathVector(0, 1, 0), 0, 3, 0, 10),
                                        QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0),
                                                                    QORMathVector(0, 1, 0), 7, 10, 0, 10)}));
  const float vertices[12] = {2, 0, 0, 2, 10, 0, 8, 0, 0, 8, 10, 0};
  const float normal[3] = {0, 0, 1};
  const int strip[4] = {0, 3, 6, 9};
  const int count = 4;
  QORSurfacicRep* stripRep = QORSurfacicRep::CreateRep();
  stripRep->AddGP(
      new QOR3DPlanarFaceGP(vertices, 12, normal, 3, nullptr, 0, strip, 1, &count, nullptr, 0, nullptr, nullptr, 3, 0));
  EXPECT_EQ(Include(bands, SetShowing(stripRep)), Outcome(S_OK, 1));

  // A marker without a point cannot be tested: no result.
  EXPECT_EQ(Include(square, SetShowing(CustomOf(new QOR3DMarkerGP(nullptr, 0)))), Outcome(E_FAIL, -9));
  // Nor a rep of another kind, nor an empty bag.
  EXPECT_EQ(Include(square, SetShowing(QOR3DPointRep::CreateRep(QORMathPoint(1, 1, 0), 0))), Outcome(E_FAIL, -9));
  EXPECT_EQ(Include(square, SetShowing(QOR3DBagRep::CreateRep())), Outcome(E_FAIL, -9));
  // The first vertex outside: near, not included.
  const float markers[6] = {5, 5, 0.5f, 5, 5, 0};
  EXPECT_EQ(Include(square, SetShowing(CustomOf(new QOR3DMarkerGP(markers, 2)))), Outcome(S_OK, 1));
}

TEST_F(InclusionOperator, ThePlaneOfAPlanarSetAndTheAxisOfACylinder) {
  QORMmrTTRSObject* top = Rectangle(0, 10, 0, 10, 10);
  QORMmrTTRSObject* beside = Rectangle(20, 30, 0, 10, 10);
  EXPECT_EQ(Include(top, beside), Outcome(S_OK, 0));
  EXPECT_EQ(Include(top, beside, true), Outcome(S_OK, 2));
  // Only a plane of advanced class 10 gets its plane.
  EXPECT_EQ(Include(Rectangle(0, 10, 0, 10, 10, 7), beside, true), Outcome(S_OK, 0));
  // The kept representation the host shows is left as it was.
  QORRep* kept = KeptRepOf(top);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetChildCount(), 1);
  EXPECT_EQ(kept->GetNbParents(), 0);
  EXPECT_EQ(Include(top, beside), Outcome(S_OK, 0));

  // A cylinder of radius 2 about z: a line of 200 bounding radii along its axis.
  QORMmrTTRSObject* cylinder =
      SetOn(QORGeomShape::MakeAnalyticFace(QORGeomShape::Surface::Cylinder, QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1),
                                           QORMathVector(1, 0, 0), 2, 0, 0, 0, 2 * 3.14159265358979, 0, 10),
            1, 0);
  const QORMathPoint origin(0, 0, 0);
  cylinder->SetGeometry(QORMathRGE(1, origin, QORMathLine(origin, QORMathVector(0, 0, 1)),
                                   QORMathPlane(origin, QORMathVector(0, 0, 1))));
  QORITPSOperatorIncludedTTRS_var op = NewOperator();
  ASSERT_EQ(op->SetFirstTTRS(TTRS(cylinder).get()), S_OK);
  ASSERT_EQ(op->SetSecondTTRS(TTRS(Rectangle(-1, 1, -1, 1, 50)).get()), S_OK);
  ASSERT_EQ(op->SetRepOption(), S_OK);
  EXPECT_EQ(Run(op.get()), Outcome(S_OK, 1));  // the axis meets the square, its corners lie off it
  auto* cylinderRep = dynamic_cast<QOR3DRep*>(KeptRepOf(cylinder));
  ASSERT_NE(cylinderRep, nullptr);
  const QOR3DBoundingSphere& sphere = cylinderRep->GetBoundingElement();
  const double r = sphere.GetRadius();
  const double cz = sphere.GetCenter()[2];
  QORRep* first = Impl(op.get())->FirstRep();
  ASSERT_EQ(first->GetChildCount(), 2);
  auto* axisRep = dynamic_cast<QOR3DCustomRep*>(first->GetChild(1));
  ASSERT_NE(axisRep, nullptr);
  ASSERT_EQ(axisRep->GetGPSize(), 1);
  auto* axis = dynamic_cast<QOR3DLineGP*>(axisRep->GetGP(0));
  ASSERT_NE(axis, nullptr);
  ASSERT_EQ(axis->GetPointCount(), 2);
  const float* ends = axis->GetPoints();
  EXPECT_NEAR(ends[0], 0.0, 1e-4);
  EXPECT_NEAR(ends[1], 0.0, 1e-4);
  EXPECT_NEAR(ends[2], cz - 100 * r, 1e-2);
  EXPECT_NEAR(ends[5], cz + 100 * r, 1e-2);
  // SetFirstTTRS switches the auxiliary reps off.
  ASSERT_EQ(op->SetFirstTTRS(TTRS(cylinder).get()), S_OK);
  EXPECT_EQ(Run(op.get()), Outcome(S_OK, 0));
  EXPECT_EQ(Impl(op.get())->FirstRep()->GetChildCount(), 1);
}

TEST_F(InclusionOperator, TheCacheIsOffWhileTheRepresentationsAreRead) {
  QORTTRSSetCacheServices::SetMode(3);
  QORMmrTTRSObject* top = Rectangle(0, 10, 0, 10, 10);
  EXPECT_EQ(Include(top, Rectangle(5, 15, 0, 10, 10)), Outcome(S_OK, 1));
  EXPECT_EQ(QORETestInclusionVisu::ModesSeen(), (std::vector<int>{0, 0}));
  EXPECT_EQ(QORTTRSSetCacheServices::Mode(), 3);
  KeptRepOf(top);
  QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(top);
  visu->GetRep();
  EXPECT_EQ(QORETestInclusionVisu::ModesSeen().back(), 3);
  // Without the service the reps are read as they are.
  QORTTRSSetCacheServices::SetUnavailable(true);
  EXPECT_EQ(Include(top, Rectangle(5, 15, 0, 10, 10)), Outcome(S_OK, 1));
  EXPECT_EQ(QORETestInclusionVisu::ModesSeen().back(), 3);
}

TEST_F(InclusionOperator, ComputeNeedsBothSetsAndTheirRepresentations) {
  QORITPSOperatorIncludedTTRS_var op = NewOperator();
  int result = 0;
  EXPECT_EQ(op->GetResult(&result), E_FAIL);
  EXPECT_EQ(op->SetFirstTTRS(nullptr), E_FAIL);
  EXPECT_EQ(op->SetSecondTTRS(nullptr), E_FAIL);
  EXPECT_EQ(op->Compute(), E_FAIL);
  ASSERT_EQ(op->SetFirstTTRS(TTRS(Rectangle(0, 10, 0, 10, 10)).get()), S_OK);
  EXPECT_EQ(op->Compute(), E_FAIL);
  EXPECT_EQ(op->GetResult(&result), E_FAIL);
  // A second set without a representation: the gathering fails, no result.
  ASSERT_EQ(op->SetSecondTTRS(TTRS(Box()).get()), S_OK);
  EXPECT_EQ(Run(op.get()), Outcome(E_FAIL, -9));
  ASSERT_EQ(op->SetSecondTTRS(TTRS(Rectangle(0, 10, 0, 10, 0)).get()), S_OK);
  EXPECT_EQ(Run(op.get()), Outcome(S_OK, 0));
  EXPECT_EQ(op->GetResult(nullptr), E_FAIL);
  EXPECT_EQ(op->SetRepOption(), S_OK);
  EXPECT_EQ(op->GetResult(&result), S_OK);  // the option leaves the result
}

}  // namespace

namespace {

class InclusionAuxiliaryReps : public InclusionOperator {
 protected:
  // A set of class 2 or 3 whose geometry is the line or plane given.
  QORMmrTTRSObject* LineSet(const QORMathPoint& iOrigin, const QORMathVector& iDirection) {
    auto* set = Keep(new QORMmrTTRSObject(3));
    set->SetGeometry(QORMathRGE(3, iOrigin, QORMathLine(iOrigin, iDirection), QORMathPlane(iOrigin, iDirection)));
    return set;
  }
  // An element of class 3 made of the two lines along z through the points.
  QORMmrTTRSObject* Walls(const QORMathPoint& iFirst, const QORMathPoint& iSecond) {
    auto* element = Keep(new QORMmrTTRSObject(3));
    element->SetGeometry(QORMathRGE(3, iFirst, QORMathLine(iFirst, QORMathVector(0, 0, 1)),
                                    QORMathPlane(iFirst, QORMathVector(0, 0, 1))));
    element->AddComponent(LineSet(iFirst, QORMathVector(0, 0, 1)));
    element->AddComponent(LineSet(iSecond, QORMathVector(0, 0, 1)));
    return element;
  }
  // A bag holding the segment (0, 0, 0) - (0, 0, 10): its sphere has centre
  // (0, 0, 5) and radius 5.
  static QOR3DBagRep* SegmentBag() {
    QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
    const float segment[6] = {0, 0, 0, 0, 0, 10};
    bag->AddChild(CustomOf(new QOR3DLineGP(segment, 2)));
    return bag;
  }
  // The primitive of the auxiliary rep added last to the bag.
  template <class GP>
  static GP* Added(QORRep* iBag) {
    if (iBag->GetChildCount() < 2) return nullptr;
    auto* custom = dynamic_cast<QOR3DCustomRep*>(iBag->GetChild(iBag->GetChildCount() - 1));
    return custom && custom->GetGPSize() == 1 ? dynamic_cast<GP*>(custom->GetGP(0)) : nullptr;
  }
};

TEST_F(InclusionAuxiliaryReps, TheMidPlanesOfTwoPairsOfLinesGiveAPrismsAxis) {
  QORITPSOperatorIncludedTTRS_var op = NewOperator();
  QORTPSOperatorIncludedTTRS* impl = Impl(op.get());
  auto* prism = Keep(new QORMmrTTRSObject(3));
  prism->SetAdvancedClass(15);
  QORMmrTTRSObject* across = Walls(QORMathPoint(-1, 0, 0), QORMathPoint(1, 0, 0));
  QORMmrTTRSObject* along = Walls(QORMathPoint(4, -1, 0), QORMathPoint(4, 1, 0));
  prism->AddComponent(across);
  prism->AddComponent(along);

  QORMathPlane plane;
  ASSERT_EQ(impl->GetComponentPlane(across, 3, plane), S_OK);
  EXPECT_NEAR(plane.GetOrigin().DistanceTo(QORMathPoint(0, 0, 0)), 0.0, 1e-12);
  EXPECT_TRUE(plane.GetNormal().IsParallel(QORMathVector(1, 0, 0)));
  EXPECT_EQ(impl->GetComponentPlane(across, 2, plane), E_FAIL);  // not of class 2
  EXPECT_EQ(impl->GetComponentPlane(nullptr, 3, plane), E_FAIL);
  EXPECT_EQ(impl->GetComponentPlane(Walls(QORMathPoint(0, 0, 0), QORMathPoint(0, 0, 7)), 3, plane), E_FAIL);  // coincident lines
  EXPECT_EQ(impl->GetComponentPlane(across, 4, plane), E_FAIL);

  QOR3DBagRep* bag = SegmentBag();
  ASSERT_EQ(impl->AddAuxiliaryReps(TTRS(prism).get(), bag), S_OK);
  auto* axis = Added<QOR3DLineGP>(bag);
  ASSERT_NE(axis, nullptr);
  const float* ends = axis->GetPoints();
  // The mid-planes x = 0 and y = 0 meet along z.
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(ends[3 * i], 0.0, 1e-4);
    EXPECT_NEAR(ends[3 * i + 1], 0.0, 1e-4);
  }
  EXPECT_NEAR(std::min(ends[2], ends[5]), 5.0 - 500.0, 1e-2);
  EXPECT_NEAR(std::max(ends[2], ends[5]), 5.0 + 500.0, 1e-2);

  // Other advanced classes do not take the lines' mid-planes.
  prism->SetAdvancedClass(16);
  QOR3DBagRep* other = SegmentBag();
  ASSERT_EQ(impl->AddAuxiliaryReps(TTRS(prism).get(), other), S_OK);
  EXPECT_EQ(other->GetChildCount(), 1);
  // They take planar elements: the planes x = 3 and y = -2 meet along a parallel to z.
  auto* planes = Keep(new QORMmrTTRSObject(3));
  planes->SetAdvancedClass(16);
  for (const QORMathPlane& plane : {QORMathPlane(QORMathPoint(3, 0, 0), QORMathVector(1, 0, 0)),
                                    QORMathPlane(QORMathPoint(0, -2, 0), QORMathVector(0, 1, 0))}) {
    auto* element = Keep(new QORMmrTTRSObject(2));
    element->SetGeometry(
        QORMathRGE(2, plane.GetOrigin(), QORMathLine(plane.GetOrigin(), plane.GetNormal()), plane));
    planes->AddComponent(element);
  }
  QOR3DBagRep* planar = SegmentBag();
  ASSERT_EQ(impl->AddAuxiliaryReps(TTRS(planes).get(), planar), S_OK);
  auto* edge = Added<QOR3DLineGP>(planar);
  ASSERT_NE(edge, nullptr);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(edge->GetPoints()[3 * i], 3.0, 1e-4);
    EXPECT_NEAR(edge->GetPoints()[3 * i + 1], -2.0, 1e-4);
  }
  planar->Destroy();
  EXPECT_EQ(impl->AddAuxiliaryReps(nullptr, other), E_FAIL);
  EXPECT_EQ(impl->AddAuxiliaryReps(TTRS(prism).get(), nullptr), E_FAIL);
  bag->Destroy();
  other->Destroy();
}

TEST_F(InclusionAuxiliaryReps, APlanarSetGetsASquareOfTwoHundredRadiiInItsPlane) {
  QORITPSOperatorIncludedTTRS_var op = NewOperator();
  QORTPSOperatorIncludedTTRS* impl = Impl(op.get());
  QORMmrTTRSObject* wall = Rectangle(0, 10, 0, 10, 2);
  QOR3DBagRep* bag = SegmentBag();
  ASSERT_EQ(impl->AddAuxiliaryReps(TTRS(wall).get(), bag), S_OK);
  auto* face = Added<QOR3DPlanarFaceGP>(bag);
  ASSERT_NE(face, nullptr);
  const std::vector<float>& corners = face->GetVertices();
  ASSERT_EQ(corners.size(), 12u);
  // Centred on the projection of (0, 0, 5) on z = 2, half-side 500.
  float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
  for (std::size_t i = 0; i < 12; ++i) {
    low[i % 3] = std::min(low[i % 3], corners[i]);
    high[i % 3] = std::max(high[i % 3], corners[i]);
  }
  EXPECT_NEAR(low[0], -500.0, 1e-2);
  EXPECT_NEAR(high[0], 500.0, 1e-2);
  EXPECT_NEAR(low[1], -500.0, 1e-2);
  EXPECT_NEAR(high[1], 500.0, 1e-2);
  EXPECT_NEAR(low[2], 2.0, 1e-4);
  EXPECT_NEAR(high[2], 2.0, 1e-4);
  // A rep that is not a bag gets nothing.
  QOR3DCustomRep* custom = CustomOf(new QOR3DLineGP(nullptr, 0));
  EXPECT_EQ(impl->AddAuxiliaryReps(TTRS(wall).get(), custom), S_OK);
  EXPECT_EQ(custom->GetChildCount(), 0);
  bag->Destroy();
  custom->Destroy();
}

}  // namespace

namespace {

TEST_F(InclusionOperator, ByNameAndByNumberNewObjects) {
  QORITPSOperatorIncludedTTRS_var byNumber = NewOperator();
  QORITPSOperatorIncludedTTRS_var byName;
  ASSERT_EQ(
      QORInstantiateComponent("QORTPSOperatorIncludedTTRS", IID_QORITPSOperatorIncludedTTRS, byName.OutPointer()),
      S_OK);
  ASSERT_TRUE(byNumber && byName);
  EXPECT_FALSE(QORComCmp(byNumber.get(), byName.get()));
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(byName.get());
  QORITPSOperatorIncludedTTRS_var again = QORQuery<QORITPSOperatorIncludedTTRS>(identity.get());
  EXPECT_NE(again.get(), byName.get());
  EXPECT_TRUE(QORComCmp(again.get(), byName.get()));
}

}  // namespace
