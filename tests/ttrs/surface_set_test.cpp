// The stand-in surface set: the interfaces it answers, what it computes from
// its faces, and the record of the calls it received.
#include <gtest/gtest.h>

#include <cmath>

#include "QORCell.h"
#include "QORFace.h"
#include "QORIRGE.h"
#include "QORIRGETopology.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORITTRSFeatureType.h"
#include "QORITTRSRespecQuantDataManager.h"
#include "QORIZEKTTRS.h"
#include "QORMathConstants.h"
#include "QORMmrTTRSObject.h"
#include "QORRGEObject.h"
#include "QORSurface.h"

namespace {

// Holds the reference obtained by new and gives it back in the destructor, so the set is released
// even when an ASSERT leaves the test early. A copy would release the same set a second time, so
// pass the inner pointer, set.set, instead of the wrapper.
struct SurfaceSet {
  explicit SurfaceSet(int iClass) : set(new QORMmrTTRSObject(iClass)) {}
  ~SurfaceSet() { set->Release(); }
  QORMmrTTRSObject* operator->() const { return set; }
  QORMmrTTRSObject* set;
};

// Takes over the caller's reference: the set is given the face, then the surface is released. This
// allows a surface to be created inside the call, but a caller must not go on using a pointer it
// passed here.
void AddSurface(QORMmrTTRSObject* ioSet, QORSurface* iSurface, short iOrientation = 1) {
  ioSet->AddFace(iSurface, iOrientation);
  iSurface->Release();
}

// What a set answers can change during its life: the measure interface appears once a measure has
// been given, and SetAnswers withdraws others.
TEST(SurfaceSet, AnswersItsInterfacesAndNotTheOnesSwitchedOff) {
  SurfaceSet set(2);
  EXPECT_STREQ(set->IsA(), "QORMmrTTRS");
  EXPECT_TRUE(QORITTRS_var::FromQuery(set.set));
  EXPECT_TRUE(QORIZEKTTRS_var::FromQuery(set.set));
  EXPECT_TRUE(QORITTRSAdvanced_var::FromQuery(set.set));
  EXPECT_TRUE(QORITTRSFeatureType_var::FromQuery(set.set));
  EXPECT_FALSE(QORITTRSRespecQuantDataManager_var::FromQuery(set.set)) << "no measure given yet";
  set->SetCoverageValues(1.0, 2.0);
  EXPECT_TRUE(QORITTRSRespecQuantDataManager_var::FromQuery(set.set));
  // The argument replaces the whole selection, so naming one role switches off the interfaces that
  // are not part of it.
  set->SetAnswers(QORMmrTTRSObject::RoleTTRS);
  EXPECT_FALSE(QORIZEKTTRS_var::FromQuery(set.set));
  EXPECT_TRUE(QORITTRS_var::FromQuery(set.set));
}

// Reads back configured values through the interfaces instead of the object itself. The class is
// not among the values passed to SetCharacteristics: the 4 comes from the constructor.
TEST(SurfaceSet, GivesItsConfiguredCodesAndRecordsTheCalls) {
  SurfaceSet set(4);
  set->SetCharacteristics(7, 0x4000, 3);
  set->SetAssociationCase(551);
  set->SetAdvancedClass(3);
  set->SetFeatureTypes(0, {21, 82});
  set->SetFeatureTypes(1, {46});

  QORIZEKTTRS_var zek = QORIZEKTTRS_var::FromQuery(set.set);
  // cls starts at 6, which is not the expected 4, so the check fails if the call leaves it alone.
  int first = 0, cls = 6, bits = 0, subtype = 0;
  ASSERT_EQ(zek->GetCharacteristics(&first, &cls, &bits, &subtype), S_OK);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(cls, 4);
  EXPECT_EQ(bits, 0x4000);
  EXPECT_EQ(subtype, 3);

  QORITTRSAdvanced_var advanced = QORITTRSAdvanced_var::FromQuery(set.set);
  int code = 0, advancedClass = 0;
  advanced->GetAssociationCase(&code);
  advanced->GetAdvancedClass(&advancedClass);
  EXPECT_EQ(code, 551);
  EXPECT_EQ(advancedClass, 3);

  QORITTRSFeatureType_var types = QORITTRSFeatureType_var::FromQuery(set.set);
  // iso starts with an entry of its own, so that appending would give three entries instead of
  // two. These lists count from 1, so iso[2] is the last entry.
  QORRawCollint iso{99}, asme;
  ASSERT_EQ(types->GetFeatureTypes(&iso, 0), S_OK);
  ASSERT_EQ(types->GetFeatureTypes(&asme, 1), S_OK);
  EXPECT_EQ(iso.Size(), 2) << "the list is replaced, not appended to";
  EXPECT_EQ(iso[2], 82);
  EXPECT_EQ(asme[1], 46);
  EXPECT_EQ(types->GetFeatureTypes(&iso, 5), E_INVALIDARG);

  EXPECT_EQ(set->CallCount("GetCharacteristics"), 1);
  // The refused call with standard 5 is counted too: calls are recorded whether or not they
  // succeed.
  EXPECT_EQ(set->CallCount("GetFeatureTypes"), 3);

  set->SetCharacteristicsFail(true);
  EXPECT_EQ(zek->GetCharacteristics(&first, &cls, &bits, &subtype), E_FAIL);
}

// Success does not mean that a value is known. Only the minor angles are given here, yet
// GetCoverageValues returns S_OK and leaves its outputs untouched, so a caller has to preset them
// with QORdoubleMax to tell the difference.
TEST(SurfaceSet, MeasuresLeaveUnknownValuesAsPreset) {
  SurfaceSet set(4);
  set->SetMinorAngles(180, 90, 90, 0);
  QORITTRSRespecQuantDataManager_var measures = QORITTRSRespecQuantDataManager_var::FromQuery(set.set);
  double a = QORdoubleMax, b = QORdoubleMax;
  ASSERT_EQ(measures->GetCoverageValues(&a, &b), S_OK);
  EXPECT_EQ(a, QORdoubleMax);
  double m[4] = {0, 0, 0, 0};
  ASSERT_EQ(measures->GetMinorAngles(&m[0], &m[1], &m[2], &m[3]), S_OK);
  EXPECT_EQ(m[0], 180.0);
  // The failure is chosen per measure; index 2 is the one that makes GetHighAngles fail.
  set->SetMeasureFail(2, true);
  double h1 = 0, h2 = 0;
  EXPECT_EQ(measures->GetHighAngles(&h1, &h2), E_FAIL);
}

// Follows GetGeometry through three sets: one with a face, a composite without a face that takes
// the geometry of its first component, and an empty one that fails.
TEST(SurfaceSet, GeometryIsComputedFromTheFirstFace) {
  SurfaceSet plane(2);
  AddSurface(plane.set, QORSurface::CreatePlane(QORMathPoint(1, 2, 3), QORMathVector(0, 0, 2)));
  QORITTRS_var ttrs = QORITTRS_var::FromQuery(plane.set);
  QORMathRGE* geometry = nullptr;
  ASSERT_EQ(ttrs->GetGeometry(&geometry), S_OK);
  QORMathPlane geometryPlane;
  ASSERT_EQ(geometry->GetMathPlane(geometryPlane), S_OK);
  // The normal was given with length 2 and must come back with length 1.
  EXPECT_NEAR(geometryPlane.GetNormal().GetZ(), 1.0, 1e-12);
  EXPECT_NEAR(geometryPlane.DistanceTo(QORMathPoint(0, 0, 3)), 0.0, 1e-12);
  // The caller owns the geometry and destroys it with delete; it is not reference counted like the
  // sets.
  delete geometry;

  SurfaceSet composite(2);
  composite->SetComposite(true);
  composite->AddComponent(plane.set);
  QORITTRS_var compositeTTRS = QORITTRS_var::FromQuery(composite.set);
  ASSERT_EQ(compositeTTRS->GetGeometry(&geometry), S_OK) << "a composite set gives its first component's geometry";
  QORMathPoint point;
  geometry->GetMathPoint(point);
  EXPECT_EQ(point, QORMathPoint(1, 2, 3));
  delete geometry;

  SurfaceSet empty(2);
  EXPECT_EQ(QORITTRS_var::FromQuery(empty.set)->GetGeometry(&geometry), E_FAIL);
  // Before the failing call the pointer still held the address of the geometry deleted above, so
  // this shows that a failure writes null.
  EXPECT_EQ(geometry, nullptr);
}

// Separates two lists: GetComponentTTRS gives the member sets of a composite, GetComponents the
// elements made from the faces of a simple set.
TEST(SurfaceSet, ComponentsAndMembers) {
  SurfaceSet hole1(1), hole2(1), pattern(1);
  AddSurface(hole1.set, QORSurface::CreateCylinder(QORMathPoint(), QORMathVector(0, 0, 1), 3));
  pattern->SetComposite(true);
  pattern->AddComponent(hole1.set);
  pattern->AddComponent(hole2.set);

  QORListValQORBaseUnknown_var members;
  ASSERT_EQ(QORIZEKTTRS_var::FromQuery(pattern.set)->GetComponentTTRS(&members), S_OK);
  EXPECT_EQ(members.Size(), 2);
  EXPECT_EQ(QORComCmp(members[1].get(), hole1.set), 1);

  QORListValQORBaseUnknown_var elements;
  ASSERT_EQ(QORITTRS_var::FromQuery(hole1.set)->GetComponents(&elements), S_OK);
  ASSERT_EQ(elements.Size(), 1);
  QORIRGE_var element = QORIRGE_var::FromQuery(elements[1].get());
  ASSERT_TRUE(element);
  int cls = 6;
  element->GetClass(&cls);
  // The element reports class 1 for its cylinder, and the preset 6 shows that the value was really
  // written.
  EXPECT_EQ(cls, 1);
  // The list still holds the two members of the pattern, so a size of 0 also proves that the call
  // empties it first.
  EXPECT_EQ(QORIZEKTTRS_var::FromQuery(hole1.set)->GetComponentTTRS(&members), S_OK);
  EXPECT_EQ(members.Size(), 0) << "a simple set has no member sets";

  QORITTRS_var patternTTRS = QORITTRS_var::FromQuery(pattern.set);
  EXPECT_EQ(patternTTRS->RemoveComponent(hole2.set), S_OK);
  // The first call already took the set out, so a second removal finds no such component and
  // fails.
  EXPECT_EQ(patternTTRS->RemoveComponent(hole2.set), E_FAIL);
  EXPECT_EQ(pattern->Components().Size(), 1);
}

// None of the sets has a face, so the code can only come from the classes given to the
// constructors: 1 with 2 gives 230, and 1 with 0 gives 130.
TEST(SurfaceSet, AssociationCaseWithAnotherSetFollowsTheClasses) {
  SurfaceSet plane(2), cylinder(1), sphere(0);
  int code = 0;
  QORIZEKTTRS_var zek = QORIZEKTTRS_var::FromQuery(cylinder.set);
  ASSERT_EQ(zek->GetAssociationCase(plane.set, &code), S_OK);
  EXPECT_EQ(code, 230);
  ASSERT_EQ(zek->GetAssociationCase(sphere.set, &code), S_OK);
  EXPECT_EQ(code, 130);
  EXPECT_EQ(zek->GetAssociationCase(nullptr, &code), E_INVALIDARG);
}

// Covers ownership along the way from an element to its face. The element keeps the surface alive
// after the test has released it, and the topology call returns a new list whose cell carries a
// reference.
TEST(SurfaceSet, ElementTopologyGivesItsFaceWithAReference) {
  QORSurface* surface = QORSurface::CreatePlane(QORMathPoint(), QORMathVector(0, 0, 1));
  QORRGEObject* element = QORRGEObject::CreateOnSurface(surface, -1, -1);
  surface->Release();
  QORIRGETopology_var topology = QORIRGETopology_var::FromQuery(element);
  ASSERT_TRUE(topology);
  QORListPtrQORCell* cells = nullptr;
  ASSERT_EQ(topology->GetTopologicalObject(&cells), S_OK);
  ASSERT_EQ(cells->Size(), 1);
  QORCell* cell = (*cells)[1];
  EXPECT_TRUE(cell->IsAKindOf(QORFace::ClassName()));
  EXPECT_TRUE(cell->IsAKindOf(QORCell::ClassName()));
  // The cast relies on the kind check above, which shows that the cell is a face.
  auto* face = static_cast<QORFace*>(cell);
  EXPECT_EQ(face->GetOrientation(), -1);
  int side = 0;
  topology->GetCellDimension(&side);
  EXPECT_EQ(side, -1);
  // Two things are given back: the reference on the cell and the list itself. Deleting the list
  // does not release the cell, so the pointer was copied out beforehand.
  cell->Release();
  delete cells;
  element->SetAnswersTopology(false);
  EXPECT_FALSE(QORIRGETopology_var::FromQuery(element));
  element->Release();
}

// No frame is set here, so the direction of u = 0 is left open. For the cylinder, cone and torus
// the test therefore checks only the height, the distance from the axis and the tilt of the
// normal; the point and normal columns of the table are compared in full only for the plane and
// the sphere.
TEST(Surfaces, PointsAndNormalsOfEachKind) {
  struct Case {
    QORSurface* surface;
    QORMathPoint2D param;
    QORMathPoint point;
    QORMathVector normal;
  };
  const double half = QORPI / 4.0;
  Case cases[] = {
      {QORSurface::CreatePlane(QORMathPoint(0, 0, 5), QORMathVector(0, 0, 1)), {0, 0}, {0, 0, 5}, {0, 0, 1}},
      {QORSurface::CreateCylinder(QORMathPoint(), QORMathVector(0, 0, 1), 2), {0, 3}, {0, 0, 3}, {0, 0, 0}},
      {QORSurface::CreateSphere(QORMathPoint(1, 1, 1), 2), {0, QORPIBY2}, {1, 1, 3}, {0, 0, 1}},
      {QORSurface::CreateCone(QORMathPoint(), QORMathVector(0, 0, 1), half), {0, std::sqrt(2.0)}, {0, 0, 1}, {}},
      {QORSurface::CreateTorus(QORMathPoint(), QORMathVector(0, 0, 1), 5, 1), {0, QORPIBY2}, {0, 0, 1}, {0, 0, 1}},
  };
  for (Case& c : cases) {
    QORMathPoint point;
    c.surface->EvalPoint(c.param, point);
    QORMathVector normal;
    c.surface->EvalNormal(c.param, normal);
    EXPECT_NEAR(normal.Norm(), 1.0, 1e-12);
    if (c.surface->GetKind() == QORSurface::Kind::Cylinder) {
      // On the axis direction z, at distance 2 from it.
      EXPECT_NEAR(point.GetZ(), 3.0, 1e-12);
      EXPECT_NEAR(std::hypot(point.GetX(), point.GetY()), 2.0, 1e-12);
      EXPECT_NEAR(normal.GetZ(), 0.0, 1e-12);
    } else if (c.surface->GetKind() == QORSurface::Kind::Cone) {
      EXPECT_NEAR(point.GetZ(), 1.0, 1e-12);
      // The cone's v is measured along its slope: sqrt(2) at a half angle of pi/4 gives a height
      // and a radius of 1 each.
      EXPECT_NEAR(std::hypot(point.GetX(), point.GetY()), 1.0, 1e-12);
      // The normal points outwards, away from the opening of the cone, so its Z is negative:
      // -sin(pi/4) = -0.7071.
      EXPECT_NEAR(normal.GetZ(), -std::sin(half), 1e-12);
    } else if (c.surface->GetKind() == QORSurface::Kind::Torus) {
      EXPECT_NEAR(point.GetZ(), 1.0, 1e-12);
      // At v = pi/2 the point is on top of the tube: its distance from the axis is the major
      // radius 5, and its height the minor radius 1.
      EXPECT_NEAR(std::hypot(point.GetX(), point.GetY()), 5.0, 1e-12);
      EXPECT_NEAR(normal.GetZ(), 1.0, 1e-12);
    } else {
      // The sphere is evaluated at its pole, 2 above the centre (1, 1, 1), where the result does
      // not depend on u.
      EXPECT_TRUE(point.IsEqual(c.point, 1e-12));
      EXPECT_TRUE(normal.IsEqual(c.normal, 1e-12));
    }
    c.surface->Release();
  }
}

}  // namespace
