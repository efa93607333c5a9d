// The coplanar-faces test of feature type 48 and the type's flags.
#include <cmath>

#include "AdvisorFixture.h"
#include "QORMathConstants.h"
#include "QORRGEObject.h"

namespace {

class AdvisorCoplanarFaces : public AdvisorTest {
 protected:
  // A simple planar component: one face on a plane through (x, 0, z).
  QORMmrTTRSObject* Face(double iX, double iZ, const QORMathVector& iNormal = QORMathVector(0, 0, 1),
                         short iOrientation = 1, int iSide = 1) {
    QORMmrTTRSObject* face = NewSet(2);
    AddSurface(face, QORSurface::CreatePlane(QORMathPoint(iX, 0, iZ), iNormal), iOrientation, iSide);
    return face;
  }
  QORMmrTTRSObject* Composite(std::initializer_list<QORMmrTTRSObject*> iFaces, int iClass = 2) {
    QORMmrTTRSObject* set = NewSet(iClass, true);
    for (QORMmrTTRSObject* face : iFaces) set->AddComponent(face);
    return set;
  }
  bool Coplanar(QORMmrTTRSObject* iSet) { return EngineOf(iSet)->HaveCoplanarComponentFaces(); }
};

TEST_F(AdvisorCoplanarFaces, FacesInOnePlaneWithOneOrientation) {
  EXPECT_TRUE(Coplanar(Composite({Face(0, 0)}))) << "a single face: nothing to compare";
  EXPECT_TRUE(Coplanar(Composite({Face(0, 0), Face(50, 0)})));
  EXPECT_FALSE(Coplanar(Composite({Face(0, 0), Face(50, 0, QORMathVector(0, 0, -1))})))
      << "opposite normals are not coplanar here";
  EXPECT_FALSE(Coplanar(Composite({Face(0, 0), Face(50, 0, QORMathVector(0, 0, 1), -1)})))
      << "the face's orientation turns the normal";
  EXPECT_TRUE(Coplanar(Composite({Face(0, 0), Face(50, 0, QORMathVector(0, 0, -1), -1)})))
      << "a reversed surface on a reversed face points the same way";
  EXPECT_TRUE(Coplanar(Composite({Face(0, 0), Face(50, 0, QORMathVector(0, 0, -1), 1, -1)})))
      << "the element's side turns it as well";
}

TEST_F(AdvisorCoplanarFaces, DistanceAlongTheNormalAgainstTheLinearPrecision) {
  struct Case {
    double offset;  // in units of the second component's precision
    bool coplanar;
  };
  const double precision = 0.01;
  for (const Case& c : {Case{0.0, true}, Case{0.999, true}, Case{1.0, true}, Case{1.001, false}, Case{2.0, false}}) {
    QORMmrTTRSObject* second = Face(50, c.offset * precision);
    second->SetModelPrecisions(precision, 1e-5);
    EXPECT_EQ(Coplanar(Composite({Face(0, 0), second})), c.coplanar) << c.offset;
  }
  // Below the reference plane as well.
  QORMmrTTRSObject* below = Face(50, -1.001 * precision);
  below->SetModelPrecisions(precision, 1e-5);
  EXPECT_FALSE(Coplanar(Composite({Face(0, 0), below})));
}

TEST_F(AdvisorCoplanarFaces, AngleBetweenTheNormalsAgainstTheAngularPrecision) {
  const double precision = 1e-3;
  struct Case {
    double tilt;  // in units of the precision
    bool coplanar;
  };
  for (const Case& c : {Case{0.999, true}, Case{1.001, false}}) {
    const double t = c.tilt * precision;
    QORMmrTTRSObject* second = Face(0, 0, QORMathVector(std::sin(t), 0, std::cos(t)));
    second->SetModelPrecisions(0.01, precision);
    EXPECT_EQ(Coplanar(Composite({Face(0, 0), second})), c.coplanar) << c.tilt;
  }
}

TEST_F(AdvisorCoplanarFaces, AModelWithoutPrecisionsAnswersFalse) {
  // Faces far apart would pass any comparison against a precision left at
  // the preset; a precision the model cannot give is a failing query.
  struct Case {
    const char* name;
    void (*setUp)(QORMmrTTRSObject*);
  };
  const Case cases[] = {
      {"precision query fails", [](QORMmrTTRSObject* s) { s->SetPrecisionFail(true); }},
      {"no linear precision", [](QORMmrTTRSObject* s) { s->SetModelPrecisions(QORdoubleMax, 1e-5); }},
      {"no angular precision", [](QORMmrTTRSObject* s) { s->SetModelPrecisions(0.01, QORdoubleMax); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (double z : {0.0, 40.0}) {
      QORMmrTTRSObject* second = Face(50, z);
      c.setUp(second);
      EXPECT_FALSE(Coplanar(Composite({Face(0, 0), second}))) << z;
    }
  }
  // The first face is never compared: its precisions are not read.
  QORMmrTTRSObject* single = Face(0, 0);
  single->SetPrecisionFail(true);
  EXPECT_TRUE(Coplanar(Composite({single})));
}

TEST_F(AdvisorCoplanarFaces, EveryMissingPieceAnswersFalse) {
  EXPECT_FALSE(Coplanar(Face(0, 0))) << "not composite";
  EXPECT_FALSE(Coplanar(Composite({Face(0, 0)}, 1))) << "not planar";
  EXPECT_FALSE(Coplanar(Composite({Face(0, 0), Composite({Face(1, 0)})}))) << "a composite component";
  QORMmrTTRSObject* empty = NewSet(2);
  EXPECT_FALSE(Coplanar(Composite({Face(0, 0), empty}))) << "a component without elements";
  QORMmrTTRSObject* noTopology = Face(10, 0);
  dynamic_cast<QORRGEObject*>(noTopology->Components()[1].get())->SetAnswersTopology(false);
  EXPECT_FALSE(Coplanar(Composite({Face(0, 0), noTopology})));
  QORMmrTTRSObject* failing = Composite({Face(0, 0)});
  failing->SetComponentsFail(true);
  EXPECT_FALSE(Coplanar(failing));
}

TEST_F(AdvisorCoplanarFaces, Type48SetsTheThirdRecordWhenTheFacesAreCoplanar) {
  struct Case {
    bool coplanar;
    int mode;
    FlagSet first, second;
  };
  const Case cases[] = {
      {true, 0, {124, 126, 128, 129, 130, 152, 154}, {157, 159}},
      {false, 0, {124, 126, 128, 129, 130}, {157, 159}},
      {true, 1, {124, 126, 128, 129, 157, 159}, {}},
  };
  for (const Case& c : cases) {
    QORMmrTTRSObject* set = Composite({Face(0, 0), Face(5, 0, QORMathVector(0, 0, c.coplanar ? 1 : -1))});
    QORETPSAdvTolerancingEngine* engine = Run(set, {48}, c.mode);
    EXPECT_EQ(FlagsOf(engine->FirstRecord()), c.first);
    EXPECT_EQ(FlagsOf(engine->SecondRecord()), c.second);
    if (c.coplanar) {
      ASSERT_NE(engine->ThirdRecord(), nullptr);
      EXPECT_EQ(FlagsOf(engine->ThirdRecord()), (FlagSet{1}));
      QORTPSExpertTolerances all;
      engine->GetTolerances(&all, true);
      EXPECT_EQ(all.Get(1), 1) << "the third record is reported with the first";
    } else {
      EXPECT_EQ(engine->ThirdRecord(), nullptr);
    }
    ASSERT_EQ(engine->ComputeTolerances(nullptr), E_FAIL) << "no feature types of its own";
  }
}

}  // namespace
