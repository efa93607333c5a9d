// The Z operator: its protocol, the support plane read from a sketch or a
// support plane, the validity of a Z by plane type, and the search of a Z
// through the parts of the surface set's representation.
#include <gtest/gtest.h>

#include <cmath>

#include "OperatorFixture.h"
#include "QOR3DBagRep.h"
#include "QORComponentFactory.h"
#include "QORExtensionMacros.h"
#include "QORDibSupportPlaneStandIn.h"
#include "QORIAnnEltWith3DLeader.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITPSOperatorZConv.h"
#include "QORMathRGE.h"
#include "QORSketchStandIn.h"
#include "QORSurfacicRep.h"
#include "QORTPSAnnotation.h"

namespace {

// The representation the test visu of surface sets keeps: a bag and one
// child bag whose spheres a test chooses, or a representation that is no bag.
struct KeptRep {
  static QORRep*& Rep() {
    static QORRep* rep = nullptr;
    return rep;
  }
  static void Bags(float iCentreZ, float iRadius) {
    Forget();
    QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
    QOR3DBagRep* child = QOR3DBagRep::CreateRep();
    bag->AddChild(child);
    bag->SetBoundingElement(QOR3DBoundingSphere(0.f, 0.f, iCentreZ, iRadius));
    child->SetBoundingElement(QOR3DBoundingSphere(0.f, 0.f, iCentreZ, iRadius));
    Hold(bag);
  }
  static void Square(float iCentreX, float iCentreY, float iCentreZ, float iRadius) {
    Forget();
    QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
    QOR3DBagRep* child = QOR3DBagRep::CreateRep();
    bag->AddChild(child);
    const QOR3DBoundingSphere sphere(iCentreX, iCentreY, iCentreZ, iRadius);
    bag->SetBoundingElement(sphere);
    child->SetBoundingElement(sphere);
    Hold(bag);
  }
  static void NotABag() {
    Forget();
    Hold(QORSurfacicRep::CreateRep());
  }
  static void Hold(QORRep* iRep) {
    iRep->AddRef();
    iRep->ReleaseCreatorHold();
    Rep() = iRep;
  }
  static void Forget() {
    if (Rep()) Rep()->Release();
    Rep() = nullptr;
  }
};

}  // namespace

// The 3D visu of the test's surface sets: the kept representation.
class QORETestZTTRSVisu : public QORBaseUnknown, public QORDelegation<QORITPS3DGeoVisu, QORETestZTTRSVisu> {
  QOR_DECLARE_CLASS(QORETestZTTRSVisu)
 public:
  QOR_DELEGATE_TO(static_cast<QORITPS3DGeoVisu*>(nullptr), E_NOTIMPL)
  QORRep* GetRep() { return KeptRep::Rep(); }
};
QOR_DEFINE_CLASS(QORETestZTTRSVisu, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTestZTTRS")
QOR_DEFINE_TIE(QORITPS3DGeoVisu, QORETestZTTRSVisu, QORTieNew)

// The 3D leaders of the test's texts: one leader, no drafting leader.
class QORETestZ3DLeaders : public QORBaseUnknown, public QORDelegation<QORIAnnEltWith3DLeader, QORETestZ3DLeaders> {
  QOR_DECLARE_CLASS(QORETestZ3DLeaders)
 public:
  QOR_DELEGATE_TO(static_cast<QORIAnnEltWith3DLeader*>(nullptr), E_NOTIMPL)
  int Operation17() { return 1; }
};
QOR_DEFINE_CLASS(QORETestZ3DLeaders, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTestZLeaderText")
QOR_DEFINE_TIE(QORIAnnEltWith3DLeader, QORETestZ3DLeaders, QORTieNew)

class ZOperator : public OperatorTest {
 protected:
  void SetUp() override {
    OperatorTest::SetUp();
    static const bool registered = [] {
      QORRegister_QORETestZTTRSVisu_QORITPS3DGeoVisu();
      QORRegister_QORETestZ3DLeaders_QORIAnnEltWith3DLeader();
      return true;
    }();
    (void)registered;
  }
  void TearDown() override {
    KeptRep::Forget();
    OperatorTest::TearDown();
  }

  static QORITPSOperatorZConv_var NewOperator() {
    QORITPSOperatorZConv* op = nullptr;
    EXPECT_EQ(QORTPSInstantiateComponent(6, IID_QORITPSOperatorZConv, reinterpret_cast<void**>(&op)), S_OK);
    return QORITPSOperatorZConv_var::Adopt(op);
  }
  // The cylindrical set: radius 1 about z, z in [0, 10], its geometry point (0, 0, 5).
  QORMmrTTRSObject* Cylinder() {
    auto* ttrs = Keep(new QORMmrTTRSObject(1, "QORTestZTTRS"));
    QORSurface* surface = QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 1.0);
    surface->SetParamBox(0.0, 2.0 * 3.141592653589793, 0.0, 10.0);
    ttrs->AddFace(surface);
    surface->Release();
    ttrs->SetGeometry(QORMathRGE(1, QORMathPoint(0, 0, 5), QORMathLine(QORMathPoint(0, 0, 5), QORMathVector(0, 0, 1)),
                                 QORMathPlane(QORMathPoint(0, 0, 5), QORMathVector(0, 0, 1))));
    return ttrs;
  }
  // The planar square [0, 10]^2 at z = 6, its geometry point (5, 5, 6).
  QORMmrTTRSObject* Square6() {
    auto* ttrs = Keep(new QORMmrTTRSObject(2, "QORTestZTTRS"));
    ttrs->AddBRepFaces(QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 6), QORMathVector(1, 0, 0),
                                                   QORMathVector(0, 1, 0), 0, 10, 0, 10));
    ttrs->SetGeometry(QORMathRGE(2, QORMathPoint(5, 5, 6), QORMathLine(QORMathPoint(5, 5, 6), QORMathVector(0, 0, 1)),
                                 QORMathPlane(QORMathPoint(5, 5, 6), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0))));
    return ttrs;
  }
  // An annotation on the set drawn in a sketch at (3, 4, 3) with the
  // directions (0, 0, 0) and (0, 4, 0), of the plane type.
  QORTPSAnnotation* Annotation(QORBaseUnknown* iTTRS, int iPlaneType, const char* iLateType = "QORTestZAnnotation") {
    auto* annotation = Keep(new QORTPSAnnotation(iLateType, QORTPSRole::TPS));
    if (iTTRS) annotation->AddTTRS(iTTRS);
    auto* sketch = Keep(new QORSketchStandIn());
    sketch->SetAxis(QORMathPoint(3, 4, 3), QORMathVector(0, 0, 0), QORMathVector(0, 4, 0));
    sketch->SetPlaneType(iPlaneType);
    annotation->SetSketch(sketch);
    return annotation;
  }
  static QORITPS_var TPS(QORBaseUnknown* iAnnotation) { return QORQuery<QORITPS>(iAnnotation); }

  struct Outcome {
    HRESULT compute = E_FAIL;
    unsigned char valid = 2;
    HRESULT get = E_FAIL;
    double z = 0.0;
    int runs = 0;
  };
  static Outcome Run(QORBaseUnknown* iAnnotation, double iZ) {
    Outcome outcome;
    QORITPSOperatorZConv_var op = NewOperator();
    EXPECT_EQ(op->SetAnnotation(TPS(iAnnotation).get()), S_OK);
    op->SetZ(iZ);
    const int runs = QORPolyVisuSimpleClashOper::GetRunCount();
    outcome.compute = op->Compute();
    op->IsZValid(&outcome.valid);
    const int afterCompute = QORPolyVisuSimpleClashOper::GetRunCount();
    outcome.get = op->GetZ(&outcome.z);
    outcome.runs = QORPolyVisuSimpleClashOper::GetRunCount() - afterCompute;
    (void)runs;
    return outcome;
  }
};

TEST_F(ZOperator, ComputeNeedsAnAnnotationAndAZAndAPlaneTypeItTakes) {
  QORITPSOperatorZConv_var op = NewOperator();
  unsigned char valid = 0;
  double z = 0.0;
  EXPECT_EQ(op->Compute(), E_FAIL);
  EXPECT_EQ(op->SetZ(5.0), S_OK);
  EXPECT_EQ(op->Compute(), E_FAIL) << "no annotation";
  EXPECT_EQ(op->IsZValid(&valid), E_FAIL);
  EXPECT_EQ(op->GetZ(&z), E_FAIL);
  EXPECT_EQ(op->SetAnnotation(nullptr), E_FAIL);

  QORITPSOperatorZConv_var second = NewOperator();
  ASSERT_EQ(second->SetAnnotation(TPS(Annotation(Cylinder(), 1)).get()), S_OK);
  EXPECT_EQ(second->Compute(), E_FAIL) << "no Z";
  EXPECT_EQ(second->IsZValid(&valid), E_FAIL);
  EXPECT_EQ(second->SetZ(5.0), S_OK);
  EXPECT_EQ(second->Compute(), S_OK);
  EXPECT_EQ(second->IsZValid(nullptr), E_FAIL);
  EXPECT_EQ(second->IsZValid(&valid), S_OK);
  EXPECT_EQ(valid, 1);
  // A new Z is not computed yet.
  EXPECT_EQ(second->SetZ(8.0), S_OK);
  EXPECT_EQ(second->IsZValid(&valid), E_FAIL);
  EXPECT_EQ(second->GetZ(&z), E_FAIL);

  // The plane types taken: 1 to 6, 9, 10 and 16 (0x1067E).
  for (int type = 0; type <= 17; ++type) {
    QORITPSOperatorZConv_var byType = NewOperator();
    byType->SetAnnotation(TPS(Annotation(Cylinder(), type)).get());
    byType->SetZ(0.0);
    const bool taken = (type >= 1 && type <= 6) || type == 9 || type == 10 || type == 16;
    EXPECT_EQ(byType->Compute(), taken ? S_OK : E_FAIL) << type;
  }
  // Without a sketch or a support plane the plane type stays 12.
  auto* bare = Keep(new QORTPSAnnotation("QORTestZAnnotation", QORTPSRole::TPS | QORTPSRole::ZEKDrawable));
  bare->AddTTRS(Cylinder());
  QORITPSOperatorZConv_var none = NewOperator();
  EXPECT_EQ(none->SetAnnotation(TPS(bare).get()), S_OK);
  none->SetZ(0.0);
  EXPECT_EQ(none->Compute(), E_FAIL);
}

TEST_F(ZOperator, TheSupportPlaneOfASupportPlaneObjectAndItsLayoutMode) {
  QORMmrTTRSObject* cylinder = Cylinder();
  struct Case {
    bool layout;
    int mode;
    HRESULT modeResult;
    double z;
    unsigned char valid;
  } cases[] = {
      {false, 0, S_OK, 5.0, 1},   // type 1
      {true, 4, S_OK, 5.0, 1},    // another mode: type 1
      {true, 1, S_OK, 0.5, 0},    // type 9: no positive Z
      {true, 1, S_OK, -2.0, 1},   // type 9: z = 1 meets the set
      {true, 2, S_OK, 0.5, 0},    // type 10: only 0
      {true, 3, S_OK, 5.0, 1},    // type 16
      {true, 1, E_FAIL, 0.5, 1},  // the mode cannot be read: type 1
  };
  for (const Case& c : cases) {
    auto* annotation = Keep(new QORTPSAnnotation("QORTestZAnnotation", QORTPSRole::TPS));
    annotation->AddTTRS(cylinder);
    auto* support = Keep(new QORDibSupportPlaneStandIn(
        QORMathPlane(QORMathPoint(0, 0, 3), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0))));
    if (c.layout) support->SetLayoutMode(c.mode, c.modeResult);
    annotation->SetSupportPlane(support);
    const Outcome outcome = Run(annotation, c.z);
    EXPECT_EQ(outcome.compute, S_OK) << c.mode;
    EXPECT_EQ(outcome.valid, c.valid) << c.mode << " " << c.z;
    EXPECT_EQ(support->GetPlaneCalls(), 1);
  }
}

TEST_F(ZOperator, ValidityOfAZByPlaneTypeAndKindOfAnnotation) {
  QORMmrTTRSObject* cylinder = Cylinder();
  struct Case {
    const char* lateType;
    int planeType;
    double z;
    unsigned char valid;
    bool clashRuns;
  } cases[] = {
      {"QORTestZAnnotation", 1, 5.0, 1, true},     // the plane at z = 8 cuts the set
      {"QORTestZAnnotation", 1, 8.0, 0, true},     // z = 11 misses it
      {"QORTPSDimension", 10, 0.0009, 1, false},   // a drafting dimension, within the null length
      {"QORTPSDimension", 10, 0.0011, 0, false},   // beyond it
      {"QORTPSDimension", 9, 5.0, 0, false},       // no positive Z, even for a dimension
      {"QORTPSDimension", 9, -5.0, 1, false},      // valid without a plane test
      {"QORTestZAnnotation", 10, 0.0, 1, true},    // exactly 0: the plane test
      {"QORTestZLeaderText", 1, 8.0, 1, true},     // only 3D leaders
      {"QORTestZLeaderText", 9, 0.0008, 0, false}, // no positive Z
  };
  for (const Case& c : cases) {
    const int before = QORPolyVisuSimpleClashOper::GetRunCount();
    QORITPSOperatorZConv_var op = NewOperator();
    op->SetAnnotation(TPS(Annotation(cylinder, c.planeType, c.lateType)).get());
    op->SetZ(c.z);
    ASSERT_EQ(op->Compute(), S_OK) << c.lateType << " " << c.z;
    unsigned char valid = 2;
    EXPECT_EQ(op->IsZValid(&valid), S_OK);
    EXPECT_EQ(valid, c.valid) << c.lateType << " " << c.planeType << " " << c.z;
    EXPECT_EQ(QORPolyVisuSimpleClashOper::GetRunCount() > before, c.clashRuns) << c.lateType << " " << c.z;
  }
}

TEST_F(ZOperator, APlaneInThePlaneOfAFaceIsValidByCoplanarity) {
  // The square's outline is cut by no plane above it, but z = 3 puts the
  // moved plane on the square itself.
  auto* square = Keep(new QORMmrTTRSObject(2, "QORTestZTTRS"));
  QORSurface* plane = QORSurface::CreatePlane(QORMathPoint(0, 0, 6), QORMathVector(0, 0, 1));
  plane->SetParamBox(0, 10, 0, 10);
  square->AddFace(plane);
  plane->Release();
  EXPECT_EQ(Run(Annotation(square, 1), 3.0).valid, 1);
  EXPECT_EQ(Run(Annotation(square, 1), 3.5).valid, 0);
}

TEST_F(ZOperator, TheSearchSamplesEachPartByHalvingItsRange) {
  struct Case {
    const char* what;
    const char* lateType;
    int planeType;
    double z;
    float centreZ, radius;
    HRESULT result;
    double found;
    int runs;
  } cases[] = {
      // At 8, then m = 0, 8, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9: only 9 meets the set.
      {"wide part", "QORTestZAnnotation", 1, 8.0, -6.f, 88.f, S_OK, 2.0, 14},
      // No sample meets the set (its top end is never sampled): the geometry point.
      {"geometry point", "QORTestZAnnotation", 1, 8.0, -88.f, 96.f, S_OK, 2.0, 18},
      // Range (0, 0): every sample at 0.
      {"range (0, 0)", "QORTPSDimension", 10, 0.0011, 5.f, 6.f, S_OK, 0.0, 1},
      // Only 3D leaders, just within the range: found at once.
      {"3D leaders within", "QORTestZLeaderText", 9, 0.0008, 5.f, 6.f, S_OK, 0.0008, 0},
      // Just beyond it: samples at -4, then -2.
      {"3D leaders beyond", "QORTestZLeaderText", 9, 0.0012, 5.f, 6.f, S_OK, -2.0, 2},
      // The whole representation lies above the range.
      {"above the range", "QORTestZLeaderText", 9, 0.0012, 20.f, 6.f, E_FAIL, 0.0012, 0},
  };
  QORMmrTTRSObject* cylinder = Cylinder();
  for (const Case& c : cases) {
    KeptRep::Bags(c.centreZ, c.radius);
    const Outcome outcome = Run(Annotation(cylinder, c.planeType, c.lateType), c.z);
    ASSERT_EQ(outcome.compute, S_OK) << c.what;
    EXPECT_EQ(outcome.valid, 0) << c.what;
    EXPECT_EQ(outcome.get, c.result) << c.what;
    EXPECT_NEAR(outcome.z, c.found, 1e-9) << c.what;
    EXPECT_EQ(outcome.runs, c.runs) << c.what;
  }
}

TEST_F(ZOperator, APlanarSetThatThePlaneDoesNotCutIsSampledWithTransversePlanes) {
  // The plane z = 4 is parallel to the square at z = 6: the transverse plane
  // through the first sample meets the square and the Z is the part's centre.
  KeptRep::Square(5.f, 5.f, 7.f, 8.f);
  const Outcome outcome = Run(Annotation(Square6(), 1), 1.0);
  EXPECT_EQ(outcome.valid, 0);
  EXPECT_EQ(outcome.get, S_OK);
  EXPECT_NEAR(outcome.z, 4.0, 1e-9);
  // Type 9: every candidate's Z (4) lies above the range, and so does the
  // geometry point's (3): no Z is found, the Z under test stays.
  const Outcome type9 = Run(Annotation(Square6(), 9), -1.0);
  EXPECT_EQ(type9.valid, 0);
  EXPECT_EQ(type9.get, E_FAIL);
  EXPECT_EQ(type9.z, -1.0);
}

TEST_F(ZOperator, TheSearchNeedsABagOfTheSurfaceSetsVisu) {
  QORMmrTTRSObject* cylinder = Cylinder();
  // No representation, then one that is no bag: not found, the Z under test written.
  for (int step = 0; step < 2; ++step) {
    if (step == 1) KeptRep::NotABag();
    const Outcome outcome = Run(Annotation(cylinder, 1), 8.0);
    EXPECT_EQ(outcome.get, E_FAIL) << step;
    EXPECT_EQ(outcome.z, 8.0) << step;
  }
  // The representation is the visu's: the search leaves it as it was.
  EXPECT_EQ(KeptRep::Rep()->GetReferenceCount(), 1);
  // A surface set without the test visu.
  auto* plain = Keep(new QORMmrTTRSObject(1, "QORTestZNoVisu"));
  QORSurface* surface = QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 1.0);
  surface->SetParamBox(0.0, 6.283185307179586, 0.0, 10.0);
  plain->AddFace(surface);
  surface->Release();
  KeptRep::Bags(-6.f, 88.f);
  EXPECT_EQ(Run(Annotation(plain, 1), 8.0).get, E_FAIL);
}
