// The generation request of restricted areas: filled faces and thickened
// edge-on bodies, the bodies' release, the placement, the sign of the
// thickness, the failures of the temporary-geometry protocol, and a partial
// walk of the area's elements.
#include <cmath>
#include <numbers>

#include "GenerationFixture.h"
#include "QORBody.h"
#include "QOREDftGenRequestRestrictedArea.h"
#include "QORFace.h"
#include "QORIDftPublicGenRequest.h"
#include "QORSurface.h"
#include "QORTolerance.h"

namespace {
QORMathTransformation RotationAboutY(double iAngle) {
  QORMathTransformation rotation;
  rotation.SetRotation(QORMathLine(QORMathPoint(0, 0, 0), QORMathVector(0, 1, 0)), iAngle);
  return rotation;
}
double VolumeOf(QORBaseUnknown* iBody) {
  auto* body = dynamic_cast<QORBody*>(iBody);
  return body ? body->GetShape().Volume() : -1.0;
}
}  // namespace

class RestrictedAreaGeneration : public GenerationTest {};

// The area of the top face and a side face seen along z: the top face filled,
// the side face thickened; a placement turning 90 degrees about y swaps them.
TEST_F(RestrictedAreaGeneration, SeenFacesAreFilledAndEdgeOnFacesThickened) {
  struct Case {
    const char* name;
    QORMathTransformation placement;
    int filled;          // index (0 top, 1 side) of the face generated filled
    double thickVolume;  // volume of the other face's thickened body
  } cases[] = {{"identity", QORMathTransformation(), 0, 10.0},
               {"turned", RotationAboutY(std::numbers::pi / 2), 1, 20.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORRGEObject* top = BoxElement(QORMathVector(0, 0, 1), c.placement);
    QORRGEObject* side = BoxElement(QORMathVector(1, 0, 0), c.placement);
    QORTPSModelNode* area = Area({SetOf({top, side})});
    GenerateAlong(QORMathVector(0, 0, 1));
    QORIDftGenRequest_var request = RequestOf(area);
    ASSERT_TRUE(request);
    const int bodiesBefore = factory_->GetBodyCount();
    QORDftGenResult* results = nullptr;
    int count = -1;
    ASSERT_EQ(request->GetTemporaryGeometry(&context_, &results, &count), S_OK);
    ASSERT_EQ(count, 2);
    QORFace* faces[] = {top->Face(), side->Face()};
    const QORDftGenResult& filled = results[c.filled];
    const QORDftGenResult& thick = results[1 - c.filled];
    EXPECT_EQ(filled.GetFilledFace(), faces[c.filled]);
    EXPECT_EQ(filled.GetFilled(), 1);
    EXPECT_EQ(filled.GetBody(), box_);
    EXPECT_EQ(filled.GetLineType(), 0);
    EXPECT_EQ(thick.GetFilledFace(), nullptr);
    EXPECT_EQ(thick.GetFilled(), 0);
    EXPECT_EQ(thick.GetLineType(), 7);
    EXPECT_EQ(thick.GetGraphicPriority(), 0);
    EXPECT_NEAR(VolumeOf(thick.GetBody()), c.thickVolume, 1e-6);
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(results[i].GetTransfo().IsEqual(c.placement, 1e-12));
      EXPECT_EQ(results[i].GetGeoFactory(), factory_);
      EXPECT_EQ(QORIdentityOf(results[i].GetFeature()), QORIdentityOf(area));
    }
    // The request keeps the filled face for the view update.
    auto* generation = dynamic_cast<QOREDftGenRequestRestrictedArea*>(QORObjectModeler::TieExtension(request.get()));
    ASSERT_NE(generation, nullptr);
    ASSERT_EQ(generation->FilledFaces().Size(), 1);
    EXPECT_EQ(generation->FilledFaces()[1].get(), faces[c.filled]);
    // The body drawn for the edge-on face is the factory's until released.
    EXPECT_EQ(factory_->GetBodyCount(), bodiesBefore + 1);
    EXPECT_TRUE(factory_->Holds(thick.GetBody()));
    delete[] results;
    EXPECT_EQ(request->ReleaseTmpGeomety(), S_OK);
    EXPECT_EQ(factory_->GetBodyCount(), bodiesBefore);
    EXPECT_EQ(request->ReleaseTmpGeomety(), S_OK);
  }
}

// The sign of the thickness of an edge-on face: a cylinder with the element
// value -1 is thickened inwards, a plane with the same value is not.
TEST_F(RestrictedAreaGeneration, CylindersOfValueMinusOneThickenInwards) {
  QORSurface* surface = QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 2.0);
  surface->SetParamBox(0, 2 * std::numbers::pi, 0, 10);
  QORRGEObject* cylinder = Keep(QORRGEObject::CreateOnSurface(surface));
  surface->Release();
  QORBody* tubeBody = Keep(factory_->CreateBody(cylinder->Face()->GetOrBuildShape()));
  cylinder->SetBody(tubeBody);
  cylinder->SetTransformation(QORMathTransformation());
  struct Case {
    const char* name;
    bool cylindrical;
    int value;
    double volume;
  } cases[] = {
      {"cylinder, -1", true, -1, std::numbers::pi * (4.0 - 1.8 * 1.8) * 10},
      {"cylinder, 1", true, 1, std::numbers::pi * (2.2 * 2.2 - 4.0) * 10},
      {"plane, -1", false, -1, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORRGEObject* element = c.cylindrical ? cylinder : BoxElement(QORMathVector(1, 0, 0));
    element->SetSide(c.value);
    QORTPSModelNode* area = Area({SetOf({element})});
    GenerateAlong(QORMathVector(0, 0, 1));
    QORIDftGenRequest_var request = RequestOf(area);
    QORDftGenResult* results = nullptr;
    int count = 0;
    ASSERT_EQ(request->GetTemporaryGeometry(&context_, &results, &count), S_OK);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(results[0].GetLineType(), 7);
    EXPECT_NEAR(VolumeOf(results[0].GetBody()), c.volume, 1e-3);
    if (!c.cylindrical) {
      // +0.2 on the face's normal side: the body reaches x = 10.2.
      auto* body = dynamic_cast<QORBody*>(results[0].GetBody());
      double distance = -1;
      ASSERT_EQ(body->GetShape().MinDistance(QORGeomShape::MakeVertex(QORMathPoint(10.3, 5, 2.5)), distance), S_OK);
      EXPECT_NEAR(distance, 0.1, 1e-6);
    }
    delete[] results;
    request->ReleaseTmpGeomety();
  }
}

// Edge test: |view normal . face normal| equal to the angle epsilon counts as
// edge-on, above it the face is seen.
TEST_F(RestrictedAreaGeneration, TheEdgeTestIsBoundedByTheAngleEpsilon) {
  const double epsilon = QORGetDefaultTolerance().EpsForAngleTest();
  struct Case {
    double dot;
    int filled;
  } cases[] = {{0.0, 0}, {epsilon, 0}, {2 * epsilon, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dot);
    QORTPSModelNode* area = Area({SetOf({BoxElement(QORMathVector(1, 0, 0))})});
    // A view normal whose dot product with +x is c.dot.
    GenerateAlong(QORMathVector(c.dot, 0, std::sqrt(1 - c.dot * c.dot)));
    QORIDftGenRequest_var request = RequestOf(area);
    QORDftGenResult* results = nullptr;
    int count = 0;
    ASSERT_EQ(request->GetTemporaryGeometry(&context_, &results, &count), S_OK);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(results[0].GetFilled(), c.filled);
    delete[] results;
    request->ReleaseTmpGeomety();
  }
}

// Failures of the protocol: bad arguments, a context that is not a view made
// from an annotation view, an area without surface sets.
TEST_F(RestrictedAreaGeneration, BadInputAndOtherContexts) {
  QORTPSModelNode* area = Area({SetOf({BoxElement(QORMathVector(0, 0, 1))})});
  QORIDftGenRequest_var request = RequestOf(area);
  GenerateAlong(QORMathVector(0, 0, 1));
  QORDftGenResult* results = nullptr;
  int count = 42;
  EXPECT_EQ(request->GetTemporaryGeometry(nullptr, &results, &count), E_INVALIDARG);
  EXPECT_EQ(request->GetTemporaryGeometry(&context_, nullptr, &count), E_INVALIDARG);
  EXPECT_EQ(request->GetTemporaryGeometry(&context_, &results, nullptr), E_INVALIDARG);
  context_.RefuseMode("ViewFromTPSView");
  EXPECT_EQ(request->GetTemporaryGeometry(&context_, &results, &count), E_NOTIMPL);
  EXPECT_EQ(count, 42);
  EXPECT_EQ(results, nullptr);

  QORIDftGenRequest_var empty = RequestOf(Area({}));
  context_.AcceptMode("ViewFromTPSView");
  EXPECT_EQ(empty->GetTemporaryGeometry(&context_, &results, &count), S_OK);
  EXPECT_EQ(count, 42);
  EXPECT_EQ(results, nullptr);

  // Operations the request leaves to the adapter's shared bodies.
  EXPECT_EQ(request->GetGenRequests(&context_, nullptr, nullptr), S_OK);
  EXPECT_EQ(request->GetResults(&context_, nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(request->GetLightResults(&context_, nullptr, nullptr), E_NOTIMPL);
  QORListPtrQORIPLMComponent first, second;
  EXPECT_EQ(request->GetOpenDependencies(&context_, first, second), E_NOTIMPL);
  // The view update without context or creator.
  QORBaseUnknown* creator = area;
  EXPECT_EQ(request->UpdateGeneratedView(nullptr, creator, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(request->UpdateGeneratedView(&context_, nullptr, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(request->UpdateGeneratedView(&context_, creator, nullptr, nullptr), E_NOTIMPL);
}

// An element that the walk skips (no topology) does not take the others'
// results away, last in the list or not.
TEST_F(RestrictedAreaGeneration, ASkippedLastElementLeavesTheOthersGenerated) {
  QORRGEObject* top = BoxElement(QORMathVector(0, 0, 1));
  QORRGEObject* unplaced = Keep(QORRGEObject::CreateOnBodyFace(box_, BoxFace(QORMathVector(0, 1, 0))));
  QORRGEObject* withoutTopology = BoxElement(QORMathVector(1, 0, 0));
  withoutTopology->SetAnswersTopology(false);
  QORTPSModelNode* area = Area({SetOf({top, unplaced, withoutTopology})});
  GenerateAlong(QORMathVector(0, 0, 1));
  QORIDftGenRequest_var request = RequestOf(area);
  QORDftGenResult* results = nullptr;
  int count = 0;
  ASSERT_EQ(request->GetTemporaryGeometry(&context_, &results, &count), S_OK);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(results[0].GetFilledFace(), top->Face());
  delete[] results;
}

// The tie of the area's request is reused: both interfaces lead to one request.
TEST_F(RestrictedAreaGeneration, OneRequestPerArea) {
  QORTPSModelNode* area = Area({SetOf({BoxElement(QORMathVector(0, 0, 1))})});
  QORIDftGenRequest_var first = RequestOf(area);
  QORIDftGenRequest_var second = RequestOf(area);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_TRUE(QORQuery<QORIDftPublicGenRequest>(area));
  EXPECT_EQ(QORObjectModeler::TieExtension(first.get()),
            QORObjectModeler::TieExtension(QORQuery<QORIDftPublicGenRequest>(area).get()));
}
