// The point-vector operator: its protocol, the kinds of direction it gives,
// and the point and direction found on features, surfaces (analytic and of a
// B-rep block), curves, through the surface set's topology and its frame,
// and through the surface set's own projection.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "OperatorFixture.h"
#include "QOR3DPlanarFaceGP.h"
#include "QORComponentFactory.h"
#include "QORFace.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITPSAnnotationServices.h"
#include "QORITPSOperatorPtVector.h"
#include "QORLine.h"
#include "QORModelGeometryObject.h"
#include "QORPlane.h"
#include "QORPolyVisuBVHMinimalDistance.h"
#include "QORRGEObject.h"
#include "QORSurfacicRep.h"
#include "QORTPSOperatorPtVector.h"
#include "QORWQZContainer.h"
#include "QORWQZDistanceMin.h"
#include "QORZEKGeometryQueryAnswers.h"

namespace {

// Test-only stand-in of component 27: its body builder makes the wire body of
// the curve it was given (the rest of the annotation services is not used).
class WireBodyBuilder : public QORObject {
 public:
  WireBodyBuilder() : QORObject("QORTestWireBodyBuilder") {}
  // Gives a reference to the static pointer, so a test can set it. The pointer holds one reference
  // of its own: the test adds it before storing the curve, and TearDown releases it.
  static QORCurve*& Curve() {
    static QORCurve* curve = nullptr;
    return curve;
  }
  static QORBaseUnknown* Create() { return new WireBodyBuilder; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITPSAnnotationServices) return ProvideFacet<BuilderFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  using Facet = QORFacet<QORITPSAnnotationServices, WireBodyBuilder>;
  class BuilderFacet : public QORDelegation<QORITPSAnnotationServices, BuilderFacet, Facet> {
   public:
    explicit BuilderFacet(QORObject& iOwner) : QORDelegation<QORITPSAnnotationServices, BuilderFacet, Facet>(iOwner) {}
    // The other annotation services answer E_NOTIMPL; just the body builder below does real work.
    QOR_DELEGATE_TO(static_cast<QORITPSAnnotationServices*>(nullptr), E_NOTIMPL)
    HRESULT CreateBodyFromTTRSorRGE(QORGeoFactory_var iFactory, QORBaseUnknown_var, QORBody_var& oBody) override {
      // The object that the operator passes in is ignored, so a test has to store here the same
      // curve that it puts in the surface set; otherwise the body would not match the support.
      QORCurve* curve = Curve();
      if (!iFactory || !curve) return E_FAIL;
      QORCrvLimits limits;
      curve->GetLimits(limits);
      // The edge spans the curve's full limits. Adopt takes over the reference that CreateBody
      // returns, so no release is needed here.
      oBody =
          QORBody_var::Adopt(iFactory->CreateBody(QORGeomShape::MakeEdge(*curve, limits.GetLow(), limits.GetHigh())));
      return oBody ? S_OK : E_FAIL;
    }
  };
};

// Bound as the maker of component 27, so that a request for the annotation services finds nothing
// and the operator has to do without a wire body.
QORBaseUnknown* NoComponent() { return nullptr; }

struct Result {
  // Run starts from E_FAIL and kind -1, so a computation that gave nothing cannot pass for kind 0,
  // which is a real answer.
  HRESULT compute = E_FAIL;
  QORMathPoint point;
  int kind = -1;
  QORMathVector vector;
};

class PointVectorOperator : public OperatorTest {
 protected:
  void SetUp() override {
    OperatorTest::SetUp();
    // Component 27 is taken away for each test by default; the curve test binds the builder when
    // it wants that path.
    QORComponentFactory::BindFunction(QORFactory::TPS, 27, &NoComponent);
  }
  void TearDown() override {
    // Gives back the reference held by the static pointer and clears it, so that the next test
    // does not start with a released curve.
    if (WireBodyBuilder::Curve()) WireBodyBuilder::Curve()->Release();
    WireBodyBuilder::Curve() = nullptr;
    OperatorTest::TearDown();
  }

  static QORITPSOperatorPtVector_var NewOperator() {
    QORITPSOperatorPtVector_var op;
    EXPECT_EQ(QORTPSInstantiateComponent(3, IID_QORITPSOperatorPtVector, op.OutPointer()), S_OK);
    return op;
  }
  // A surface set whose geometric supports are the objects (of the late type
  // given: the module's surface sets by default).
  QORMmrTTRSObject* SetOn(const std::vector<QORBaseUnknown*>& iSupports, const char* iLateType = "QORMmrTTRS") {
    // The supports are stored as the related elements of kind 1; the tests set kinds 0, 3 and 4
    // themselves where they need them. An empty list makes a set without supports. The late type
    // decides which extensions apply, which is how one test gives its sets a visu.
    QORMmrTTRSObject* ttrs = Keep(new QORMmrTTRSObject(2, iLateType));
    QORListValQORBaseUnknown_var supports;
    for (QORBaseUnknown* support : iSupports) supports.Append(QORBaseUnknown_var(support));
    QORTPSTTRSElementsService::SetRelatedElements(ttrs, 1, supports);
    return ttrs;
  }
  // Uses a new operator for each run, so no state passes between runs. The result of Compute is
  // stored and not checked, because some tests expect it to fail.
  static Result Run(QORBaseUnknown* iTTRS, const QORMathPoint& iPoint) {
    Result result;
    QORITPSOperatorPtVector_var op = NewOperator();
    const double point[3] = {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()};
    EXPECT_EQ(op->SetTTRS(QORQuery<QORITTRS>(iTTRS).get()), S_OK);
    EXPECT_EQ(op->SetPoint(point), S_OK);
    result.compute = op->Compute();
    double* found = nullptr;
    double* vector = nullptr;
    // The arrays belong to the caller and exist only after a success, so they are read and freed
    // inside the check; otherwise the defaults of Result stay.
    if (SUCCEEDED(op->GetPoint(&found))) {
      result.point = QORMathPoint(found[0], found[1], found[2]);
      delete[] found;
    }
    if (SUCCEEDED(op->GetVector(&result.kind, &vector))) {
      result.vector = QORMathVector(vector[0], vector[1], vector[2]);
      delete[] vector;
    }
    return result;
  }
  static void Expect(const Result& iResult, const QORMathPoint& iPoint, int iKind, const QORMathVector& iVector) {
    EXPECT_EQ(iResult.compute, S_OK);
    EXPECT_TRUE(iResult.point.IsEqual(iPoint, 1e-9))
        << iResult.point.GetX() << ", " << iResult.point.GetY() << ", " << iResult.point.GetZ();
    EXPECT_EQ(iResult.kind, iKind);
    // The whole vector is compared, not just its direction, so its length counts: the derivative
    // on a circle of radius 2 must have length 2.
    EXPECT_TRUE(iResult.vector.IsEqual(iVector, 1e-9))
        << iResult.vector.GetX() << ", " << iResult.vector.GetY() << ", " << iResult.vector.GetZ();
  }
  // Takes over the caller's reference to the geometry: the feature keeps its own, and the Release
  // drops the one that came from the creation. A caller must pass a newly made object that is not
  // also given to Keep.
  QORModelGeometryObject* Feature(QORModelGeometryObject::Feature iKind, QORBaseUnknown* iGeometry) {
    QORModelGeometryObject* feature = Keep(new QORModelGeometryObject);
    feature->SetFeature(iKind, iGeometry);
    iGeometry->Release();
    return feature;
  }
};

}  // namespace

TEST_F(PointVectorOperator, ProtocolAndBadInput) {
  QORSurface* plane = Keep(QORSurface::CreatePlane(QORMathPoint(0, 0, 5), QORMathVector(0, 0, 1)));
  QORMmrTTRSObject* ttrs = SetOn({plane});
  QORITPSOperatorPtVector_var op = NewOperator();
  const double point[3] = {3, 4, 9};
  double* block = nullptr;
  int kind = 0;
  EXPECT_EQ(op->Compute(), E_FAIL);
  EXPECT_EQ(op->SetTTRS(nullptr), E_FAIL);
  EXPECT_EQ(op->SetPoint(nullptr), E_FAIL);
  ASSERT_EQ(op->SetTTRS(TTRS(ttrs).get()), S_OK);
  // A surface set alone is not enough: the operator wants either a point or an explicit SetNoPoint
  // before it computes.
  EXPECT_EQ(op->Compute(), E_FAIL);
  ASSERT_EQ(op->SetPoint(point), S_OK);
  ASSERT_EQ(op->Compute(), S_OK);
  EXPECT_EQ(op->GetPoint(nullptr), E_FAIL);
  EXPECT_EQ(op->GetVector(nullptr, &block), E_FAIL);
  EXPECT_EQ(op->GetVector(&kind, nullptr), E_FAIL);
  // Any setter makes both getters fail until the next Compute.
  const std::vector<std::function<HRESULT()>> setters = {[&] { return op->SetPoint(point); },
                                                         [&] { return op->SetNoPoint(); },
                                                         [&] { return op->SetTTRS(TTRS(ttrs).get()); }};
  // The order matters. After the pass with SetNoPoint, the next pass has to compute without a
  // point, and this must succeed too. The surface set is given last, and the missing point
  // survives that call, which is why the point is set again after the loop.
  for (const auto& setter : setters) {
    ASSERT_EQ(op->Compute(), S_OK);
    ASSERT_EQ(op->GetPoint(&block), S_OK);
    delete[] block;
    ASSERT_EQ(setter(), S_OK);
    EXPECT_EQ(op->GetPoint(&block), E_FAIL);
    EXPECT_EQ(op->GetVector(&kind, &block), E_FAIL);
  }

  // No support and nothing needing topology: nothing to compute.
  QORMmrTTRSObject* empty = SetOn({});
  // The point is valid here, so the failure comes from the empty set.
  ASSERT_EQ(op->SetTTRS(TTRS(empty).get()), S_OK);
  ASSERT_EQ(op->SetPoint(point), S_OK);
  EXPECT_EQ(op->Compute(), E_FAIL);

  // A failed computation hands nothing out: a TTRS geometry of type 18 whose
  // first element is a plane gives no direction.
  QORModelGeometryObject* geometry = Keep(new QORModelGeometryObject);
  geometry->SetElements({plane});
  geometry->SetZEKType(18);
  // Starts from a new operator, so that the failing getters below cannot be due to results cleared
  // earlier; this one has never had any.
  op = NewOperator();
  ASSERT_EQ(op->SetTTRS(TTRS(SetOn({geometry})).get()), S_OK);
  ASSERT_EQ(op->SetPoint(point), S_OK);
  EXPECT_EQ(op->Compute(), E_FAIL);
  EXPECT_EQ(op->GetPoint(&block), E_FAIL);
  EXPECT_EQ(op->GetVector(&kind, &block), E_FAIL);
}

// The plane gives the foot (3, 4, 5) with its normal, kind 1; the line gives (1, 7, 0) with its
// direction, kind 2. The point feature at (1, 2, 3) is not used as the answer: the given point (4,
// 7, 3) comes back unchanged, with kind 0 and a zero vector.
TEST_F(PointVectorOperator, FeaturesGiveTheirNormalDirectionOrNone) {
  QORModelGeometryObject* plane = Feature(QORModelGeometryObject::Feature::Plane,
                                          QORSurface::CreatePlane(QORMathPoint(0, 0, 5), QORMathVector(0, 0, 1)));
  Expect(Run(SetOn({plane}), QORMathPoint(3, 4, 9)), QORMathPoint(3, 4, 5), 1, QORMathVector(0, 0, 1));
  QORModelGeometryObject* line =
      Feature(QORModelGeometryObject::Feature::Line, QORLine::Create(QORMathPoint(1, 0, 0), QORMathVector(0, 1, 0)));
  Expect(Run(SetOn({line}), QORMathPoint(4, 7, 3)), QORMathPoint(1, 7, 0), 2, QORMathVector(0, 1, 0));
  QORModelGeometryObject* point = Feature(QORModelGeometryObject::Feature::Point, new QORPoint(QORMathPoint(1, 2, 3)));
  Expect(Run(SetOn({point}), QORMathPoint(4, 7, 3)), QORMathPoint(4, 7, 3), 0, QORMathVector(0, 0, 0));
}

// The geometry is the same plane for all codes, so the foot (1, 1, 2) does not change. The code
// decides the kind, and for code 5 it also empties the vector; with kind 2 the vector is still the
// plane's normal.
TEST_F(PointVectorOperator, KindFollowsTheGeometryTypeCode) {
  QORSurface* plane = Keep(QORSurface::CreatePlane(QORMathPoint(0, 0, 2), QORMathVector(0, 0, 1)));
  QORModelGeometryObject* geometry = Keep(new QORModelGeometryObject);
  geometry->SetElements({plane});
  QORMmrTTRSObject* ttrs = SetOn({geometry});
  struct Case {
    int code;
    int kind;
    QORMathVector vector;
  };
  std::vector<Case> cases = {{5, 0, QORMathVector(0, 0, 0)}};
  for (int code : {6, 11, 20, 21, 26, 27}) cases.push_back({code, 2, QORMathVector(0, 0, 1)});
  for (int code : {7, 8, 9, 10}) cases.push_back({code, 2, QORMathVector(0, 0, 1)});
  for (int code : {12, 19, 22, 25, 28, 100}) cases.push_back({code, 1, QORMathVector(0, 0, 1)});
  for (const Case& c : cases) {
    // Replaces the code on the shared geometry object, so one surface set serves all cases.
    QORZEKGeometryQueryAnswers::SetTypeCode(geometry, c.code);
    SCOPED_TRACE(c.code);
    Expect(Run(ttrs, QORMathPoint(1, 1, 7)), QORMathPoint(1, 1, 2), c.kind, c.vector);
  }
}

// The given normals point away from the material. The hole of radius 2 shows it best: from (0, 5,
// 4), inside the block, the foot is (0, 2, 4) on the wall, and the normal (0, -1, 0) points toward
// the hole's axis, where there is no material.
TEST_F(PointVectorOperator, FacesOfTheBlockPointOutOfTheMaterial) {
  QORGeoFactory* container = Keep(QORCreateWQZContainer(0.001));
  QORBody* block =
      Keep(container->CreateBody(QORGeomShape::MakeBoxWithHole(QORMathPoint(-10, -10, 0), 20, 20, 10, 0, 0, 2)));
  struct Case {
    QORGeomShape::Surface surface;
    double z;  // a plane face's height
    QORMathPoint from, point;
    QORMathVector normal;
  } cases[] = {
      {QORGeomShape::Surface::Plane, 10, QORMathPoint(3, 4, 12), QORMathPoint(3, 4, 10), QORMathVector(0, 0, 1)},
      {QORGeomShape::Surface::Cylinder, 0, QORMathPoint(0, 5, 4), QORMathPoint(0, 2, 4), QORMathVector(0, -1, 0)},
  };
  for (const Case& c : cases) {
    // The faces are found by their geometry and not by an index, so the test does not depend on
    // the order in which the block lists them.
    for (const QORGeomShape& shape : block->GetShape().Faces()) {
      QORGeomShape::Analytic analytic;
      if (FAILED(shape.GetAnalytic(analytic)) || analytic.surface != c.surface) continue;
      QORMathPoint origin;
      QORMathVector normal;
      // A plane face must lie at the wanted height and look upward; this leaves the top at z = 10
      // and drops the bottom and the sides. For the cylinder the whole condition is skipped.
      if (c.surface == QORGeomShape::Surface::Plane &&
          (FAILED(shape.GetPlane(origin, normal)) || std::abs(origin.GetZ() - c.z) > 1e-9 || normal.GetZ() < 0.5))
        continue;
      QORSurface* surface = Keep(QORSurface::CreateOnBRepFace(shape));
      QORFace* face = Keep(new QORFace(surface));
      face->SetShape(shape);
      QORModelGeometryObject* access = Keep(new QORModelGeometryObject);
      // Ties the support to its face and to the body it belongs to. The surface alone does not
      // tell on which side the material lies.
      access->SetBRep(face, block);
      Expect(Run(SetOn({access}), c.from), c.point, 1, c.normal);
      // The cell is asked for once in a run.
      EXPECT_EQ(access->Calls().Count("GetCell"), 1);
      // The same face reached through an annotated element's connector.
      QORModelGeometryObject* annotated = Keep(new QORModelGeometryObject);
      annotated->SetConnectedElement(access);
      Expect(Run(SetOn({annotated}), c.from), c.point, 1, c.normal);
      EXPECT_EQ(annotated->Calls().Count("GetConnectedElement"), 1);
    }
  }
  // A face orientation read from one support does not turn the normal of a
  // later surface that has no face of its own.
  QORSurface* hole = nullptr;
  for (const QORGeomShape& shape : block->GetShape().Faces())
    if (shape.GetSurface() == QORGeomShape::Surface::Cylinder) {
      hole = Keep(QORSurface::CreateOnBRepFace(shape));
      QORFace* face = Keep(new QORFace(hole));
      face->SetShape(shape);
      QORModelGeometryObject* access = Keep(new QORModelGeometryObject);
      access->SetBRep(face, block);
      QORMmrTTRSObject* first = SetOn({access});
      QORSurface* plane = Keep(QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1)));
      QORMmrTTRSObject* second = SetOn({plane});
      // One operator serves both sets, since the point is whether anything of the first support's
      // face remains in it when the second is computed.
      QORITPSOperatorPtVector_var op = NewOperator();
      const double point[3] = {0, 5, 4};
      ASSERT_EQ(op->SetTTRS(TTRS(first).get()), S_OK);
      ASSERT_EQ(op->SetPoint(point), S_OK);
      ASSERT_EQ(op->Compute(), S_OK);
      // Only the set is replaced; the point from the first run is kept, so Compute can run at
      // once.
      ASSERT_EQ(op->SetTTRS(TTRS(second).get()), S_OK);
      ASSERT_EQ(op->Compute(), S_OK);
      int kind = 0;
      double* vector = nullptr;
      ASSERT_EQ(op->GetVector(&kind, &vector), S_OK);
      // If the orientation of the hole's face were still in force, a reversed face would turn this
      // normal to -1.
      EXPECT_DOUBLE_EQ(vector[2], 1.0);
      delete[] vector;
    }
  // The checks above run only for a cylinder face; this makes the test fail if the block had none.
  EXPECT_NE(hole, nullptr);
}

// Worked through: the transformation lifts the local plane z = 0 by 10. The point (1, 2, 13) is
// (1, 2, 3) in the local frame, its foot there is (1, 2, 0), and carried back into the model it is
// (1, 2, 10).
TEST_F(PointVectorOperator, TopologyInALocalFrameIsCarriedIntoTheModel) {
  QORSurface* plane = QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1));
  plane->SetFrame(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0));
  plane->SetParamBox(0, 10, 0, 10);
  QORRGEObject* rge = Keep(QORRGEObject::CreateOnSurface(plane));
  // The RGE object keeps the surface it was created on, so the reference from the creation can go.
  plane->Release();
  rge->SetTransformation(QORMathTransformation(QORMathVector(0, 0, 10)));
  QORModelGeometryObject* geometry = Keep(new QORModelGeometryObject);
  // With an empty list of elements the geometry offers nothing to project on directly, which
  // leaves the topology as the one way to an answer.
  geometry->SetElements({});
  rge->SetGeometry(geometry);
  QORMmrTTRSObject* ttrs = SetOn({});
  ttrs->AddComponent(rge);
  QORListValQORBaseUnknown_var elements;
  elements.Append(QORBaseUnknown_var(rge));
  QORTPSTTRSElementsService::SetRelatedElements(ttrs, 3, elements);
  // Without the topology answer nothing is found.
  EXPECT_EQ(Run(ttrs, QORMathPoint(1, 2, 13)).compute, E_FAIL);
  QORZEKGeometryQueryAnswers::SetNeedsTopology(geometry, true);
  Expect(Run(ttrs, QORMathPoint(1, 2, 13)), QORMathPoint(1, 2, 10), 1, QORMathVector(0, 0, 1));
  // The failed run before it started no distance, so the count after both runs is 1.
  EXPECT_EQ(QORWQZDistanceMinCount(QORDistanceMinKind::PointSurface), 1);

  // A composite set is read through its first component set.
  QORMmrTTRSObject* composite = SetOn({});
  composite->SetComposite(true);
  QORListValQORBaseUnknown_var components;
  components.Append(QORBaseUnknown_var(ttrs));
  // The composite's components go in as kind 0. Its own kind 3 elements are set as well, and the
  // answer (4, 5, 10) again carries the lift of 10 from the component's frame.
  QORTPSTTRSElementsService::SetRelatedElements(composite, 0, components);
  QORTPSTTRSElementsService::SetRelatedElements(composite, 3, elements);
  Expect(Run(composite, QORMathPoint(4, 5, 30)), QORMathPoint(4, 5, 10), 1, QORMathVector(0, 0, 1));
}

// The set's own projection answers in model coordinates. Moving that foot by the transformation
// once more would give (1, 2, 20) instead of (1, 2, 10).
TEST_F(PointVectorOperator, TheSurfaceSetsOwnProjectionIsNotMovedAgain) {
  QORSurface* plane = Keep(QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1)));
  plane->SetFrame(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0));
  plane->SetParamBox(0, 10, 0, 10);
  QORRGEObject* rge = Keep(QORRGEObject::CreateOnSurface(plane));
  rge->SetTransformation(QORMathTransformation(QORMathVector(0, 0, 10)));
  QORMmrTTRSObject* ttrs = SetOn({plane});
  QORListValQORBaseUnknown_var elements, two;
  elements.Append(QORBaseUnknown_var(rge));
  two.Append(QORBaseUnknown_var(rge));
  two.Append(QORBaseUnknown_var(plane));
  QORTPSTTRSElementsService::SetRelatedElements(ttrs, 3, elements);
  QORTPSTTRSElementsService::SetRelatedElements(ttrs, 4, two);
  QORZEKGeometryQueryAnswers::SetTTRSOnTopology(ttrs, true);
  // The answer is fixed in advance, so the checks below look at what the operator asked: one call,
  // mode 1, with the point still in model coordinates.
  ttrs->SetProjection(S_OK, QORMathPoint(1, 2, 10), QORMathVector(0, 0, 1));
  Expect(Run(ttrs, QORMathPoint(1, 2, 13)), QORMathPoint(1, 2, 10), 1, QORMathVector(0, 0, 1));
  ASSERT_EQ(ttrs->ProjectionCalls().size(), 1u);
  EXPECT_EQ(ttrs->ProjectionCalls()[0].mode, 1);
  EXPECT_TRUE(ttrs->ProjectionCalls()[0].point.IsEqual(QORMathPoint(1, 2, 13), 1e-12));
  // The projection replaces the distance computation altogether, hence no run.
  EXPECT_EQ(QORWQZDistanceMinCount(QORDistanceMinKind::PointSurface), 0);

  // A projection that does not answer S_OK: the distance runs in the local
  // frame and its foot is carried into the model.
  ttrs->SetProjection(S_FALSE, QORMathPoint(7, 7, 7), QORMathVector(1, 0, 0));
  Expect(Run(ttrs, QORMathPoint(1, 2, 13)), QORMathPoint(1, 2, 10), 1, QORMathVector(0, 0, 1));
  EXPECT_EQ(QORWQZDistanceMinCount(QORDistanceMinKind::PointSurface), 1);
}

TEST_F(PointVectorOperator, CurvesGiveTheirTangentOrFirstDerivative) {
  QORCurve* segment = Keep(QORCurve::CreateLine(QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0)));
  // Keep and the static pointer each release the curve once, so the second holder needs a
  // reference of its own.
  segment->AddRef();
  WireBodyBuilder::Curve() = segment;
  QORComponentFactory::BindFunction(QORFactory::TPS, 27, &WireBodyBuilder::Create);
  // The vector has length 1 although the segment is 10 long: with a wire body the operator gives a
  // unit tangent, and no point-to-curve distance is run.
  Expect(Run(SetOn({segment}), QORMathPoint(3, 4, 0)), QORMathPoint(3, 0, 0), 2, QORMathVector(1, 0, 0));
  EXPECT_EQ(QORWQZDistanceMinCount(QORDistanceMinKind::PointCurve), 0);

  QORComponentFactory::BindFunction(QORFactory::TPS, 27, &NoComponent);
  QORCurve* circle =
      Keep(QORCurve::CreateCircle(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), QORMathVector(1, 0, 0), 2));
  // Without the component the point-to-curve distance runs and the vector is the first derivative,
  // not made a unit vector. For (2 cos t, 2 sin t) at t = 0 that is (0, 2, 0), of length 2.
  Expect(Run(SetOn({circle}), QORMathPoint(5, 0, 0)), QORMathPoint(2, 0, 0), 2, QORMathVector(0, 2, 0));
  EXPECT_EQ(QORWQZDistanceMinCount(QORDistanceMinKind::PointCurve), 1);
}

TEST_F(PointVectorOperator, BuiltOnTheCallersStorage) {
  QORSurface* plane = Keep(QORSurface::CreatePlane(QORMathPoint(0, 0, 5), QORMathVector(0, 0, 1)));
  QORMmrTTRSObject* ttrs = SetOn({plane});
  const double point[3] = {3, 4, 9};
  double* found = nullptr;
  {
    // Built as a local variable and not through the factory, so it ends with the scope and not by
    // a release.
    QORTPSOperatorPtVector op;
    ASSERT_EQ(op.SetTTRS(TTRS(ttrs).get()), S_OK);
    ASSERT_EQ(op.SetPoint(point), S_OK);
    ASSERT_EQ(op.Compute(), S_OK);
    ASSERT_EQ(op.GetPoint(&found), S_OK);
  }
  // Read after the operator is gone: the array belongs to the caller and does not point into the
  // operator.
  EXPECT_DOUBLE_EQ(found[2], 5.0);
  delete[] found;
}

// The 3D visu of surface sets of a test-only late type: the kept
// representation is the square [0, 10]^2 at z = 0 whose bounding sphere a
// test chooses (none until then).
class QORETestTTRSVisu : public QORBaseUnknown, public QORDelegation<QORITPS3DGeoVisu, QORETestTTRSVisu> {
  QOR_DECLARE_CLASS(QORETestTTRSVisu)
 public:
  QOR_DELEGATE_TO(static_cast<QORITPS3DGeoVisu*>(nullptr), E_NOTIMPL)
  static QORRep*& Kept() {
    // One kept representation serves all objects of the class, since the test never sees the
    // extension object that is made for its set.
    static QORRep* kept = nullptr;
    return kept;
  }
  static void Keep(const QOR3DBoundingSphere& iSphere) {
    // Releases the former representation first, so Keep may be called again for each case.
    Forget();
    const float vertices[12] = {0, 0, 0, 10, 0, 0, 0, 10, 0, 10, 10, 0};
    const float normal[3] = {0, 0, 1};
    // The entries are positions in the float array and not vertex numbers: 0, 3, 6 and 9 are where
    // the four corners start. One strip of four corners makes two triangles, the full square.
    const int strip[4] = {0, 3, 6, 9};
    const int count = 4;
    QORSurfacicRep* rep = QORSurfacicRep::CreateRep();
    rep->AddGP(new QOR3DPlanarFaceGP(vertices, 12, normal, 3, nullptr, 0, strip, 1, &count, nullptr, 0, nullptr,
                                     nullptr, 3, 21));
    // The sphere need not enclose the square; the test chooses it to steer where the search
    // starts.
    rep->SetBoundingElement(iSphere);
    // Takes a reference before the creator's hold is dropped, so that the representation always
    // has a holder.
    rep->AddRef();
    rep->ReleaseCreatorHold();
    Kept() = rep;
  }
  static void Forget() {
    if (Kept()) Kept()->Release();
    Kept() = nullptr;
  }
  // Returns the pointer without adding a reference; the static pointer stays the holder until
  // Forget.
  QORRep* GetRep() { return Kept(); }
};
// The extension belongs to this late type alone, so the sets that SetOn makes with its default
// type do not get this visu.
QOR_DEFINE_CLASS(QORETestTTRSVisu, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTestKeptRepTTRS")
QOR_DEFINE_TIE(QORITPS3DGeoVisu, QORETestTTRSVisu, QORTieNew)

TEST_F(PointVectorOperator, TheReferencePointStartsFromTheRepresentationsSphere) {
  QORSurface* plane = Keep(QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1)));
  plane->SetParamBox(-1e6, 1e6, -1e6, 1e6);
  QORMmrTTRSObject* ttrs = SetOn({plane}, "QORTestKeptRepTTRS");
  // Each call uses a new operator and says explicitly that there is no point, so the operator has
  // to find a reference point itself.
  auto computeWithoutPoint = [&] {
    QORITPSOperatorPtVector_var op = NewOperator();
    EXPECT_EQ(op->SetTTRS(TTRS(ttrs).get()), S_OK);
    EXPECT_EQ(op->SetNoPoint(), S_OK);
    return op->Compute();
  };
  // Without the surface set's visu no minimal distance runs.
  EXPECT_EQ(computeWithoutPoint(), S_OK);
  EXPECT_EQ(QORPolyVisuBVHMinimalDistance::RunCount(), 0);

  // Registered after the run without a visu, which could not be tested otherwise. The static
  // initializer makes it happen once, even if the test body is run again.
  static const bool registered = [] {
    QORRegister_QORETestTTRSVisu_QORITPS3DGeoVisu();
    return true;
  }();
  (void)registered;
  // The cases lie on both sides of two limits. With x = 10000 and radius 999999, or x = 9999 and
  // radius 1e6, the search starts from the sphere's centre. With both values at their limit, 10000
  // and 1e6, it starts from the origin.
  struct Case {
    float x, radius;
    QORMathPoint start;
  } cases[] = {
      {10000.f, 999999.f, QORMathPoint(10000, 0, 0)},
      {9999.f, 1e6f, QORMathPoint(9999, 0, 0)},
      {10000.f, 1e6f, QORMathPoint(0, 0, 0)},
  };
  for (const Case& c : cases) {
    QORETestTTRSVisu::Keep(QOR3DBoundingSphere(c.x, 0.f, 0.f, c.radius));
    const int runs = QORPolyVisuBVHMinimalDistance::RunCount();
    EXPECT_EQ(computeWithoutPoint(), S_OK);
    EXPECT_EQ(QORPolyVisuBVHMinimalDistance::RunCount(), runs + 1);
    // The list holds the start points of the latest run, which must be exactly one.
    ASSERT_EQ(QORPolyVisuBVHMinimalDistance::LastFirstPoints().size(), 1u);
    EXPECT_TRUE(QORPolyVisuBVHMinimalDistance::LastFirstPoints()[0].IsEqual(c.start, 1e-9)) << c.x << " " << c.radius;
  }
  // The search ends on the representation: from (0, 0, 0) the square's corner.
  QORITPSOperatorPtVector_var op = NewOperator();
  // The representation of the last case is still kept, so the start is the origin, which is itself
  // a corner of the square; the point found is that corner.
  ASSERT_EQ(op->SetTTRS(TTRS(ttrs).get()), S_OK);
  ASSERT_EQ(op->SetNoPoint(), S_OK);
  ASSERT_EQ(op->Compute(), S_OK);
  double* point = nullptr;
  ASSERT_EQ(op->GetPoint(&point), S_OK);
  EXPECT_TRUE(QORMathPoint(point[0], point[1], point[2]).IsEqual(QORMathPoint(0, 0, 0), 1e-6));
  delete[] point;
  // Drops the static reference, so that the representation does not outlive the test.
  QORETestTTRSVisu::Forget();
}

TEST_F(PointVectorOperator, FeatureGeometryOfBodiesGivesThePointTheNearestCurveOrTheSurface) {
  QORGeoFactory* container = Keep(QORCreateWQZContainer(0.001));
  // Makes a body of one edge along the segment. The local reference to the curve is released once
  // the body exists, and the fixture keeps the body.
  auto wire = [&](const QORMathPoint& iFrom, const QORMathPoint& iTo) {
    QORCurve* segment = QORCurve::CreateLine(iFrom, iTo);
    QORCrvLimits limits;
    segment->GetLimits(limits);
    QORBody* body = Keep(container->CreateBody(QORGeomShape::MakeEdge(*segment, limits.GetLow(), limits.GetHigh())));
    segment->Release();
    return body;
  };
  // From (3, 4, 0) the two wires are 5 - 4 = 1 and 4 + 8 = 12 away, so the nearer foot is (3, 5,
  // 0).
  QORBody* near = wire(QORMathPoint(0, 5, 0), QORMathPoint(10, 5, 0));
  QORBody* far = wire(QORMathPoint(0, -8, 0), QORMathPoint(10, -8, 0));
  QORBody* vertex = Keep(container->CreateBody(QORGeomShape::MakeVertex(QORMathPoint(1, 1, 1))));
  QORBody* face = Keep(container->CreateBody(QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 2), QORMathVector(1, 0, 0),
                                                                         QORMathVector(0, 1, 0), 0, 10, 0, 10)));
  // The first row passes the far wire as the body and lists it first as well, so the right answer
  // comes only from comparing the whole list. For the vertex at (1, 1, 1) the given point comes
  // back with kind 0, as with a point feature.
  struct Case {
    QORBody* body;
    std::vector<QORBody*> bodies;
    QORMathPoint point;
    int kind;
    QORMathVector vector;
  } cases[] = {
      {far, {far, near}, QORMathPoint(3, 5, 0), 2, QORMathVector(1, 0, 0)},
      {vertex, {}, QORMathPoint(3, 4, 0), 0, QORMathVector(0, 0, 0)},
      {face, {}, QORMathPoint(3, 4, 2), 1, QORMathVector(0, 0, 1)},
  };
  for (const Case& c : cases) {
    QORModelGeometryObject* geometry = Keep(new QORModelGeometryObject);
    // The dimension comes from the body itself: 1 for the wire, 0 for the vertex and 2 for the
    // face, matching the kinds 2, 0 and 1 expected above.
    geometry->SetMfGeometry(c.body->GetDimension(), c.body, c.bodies);
    Expect(Run(SetOn({geometry}), QORMathPoint(3, 4, 0)), c.point, c.kind, c.vector);
  }
}
