// Bounding elements computed from the real coordinates of primitives and children.
#include <cmath>

#include "QOR2DBagRep.h"
#include "QOR2DCustomRep.h"
#include "QOR2DGeometricTextGP.h"
#include "QOR2DLineGP.h"
#include "QOR2DPerforatedPolygonRep.h"
#include "QOR2DPolygonGP.h"
#include "QOR2DPolylineGP.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "VisuFixture.h"

namespace {
struct PrimitiveCase {
  const char* name;
  QORGraphicPrimitive* (*make)();
  float xmin, xmax, ymin, ymax;
};

const float kZigzag[] = {3, -1, -2, 4, 5, 0.5f};

const PrimitiveCase kPrimitiveCases[] = {
    {"line", []() -> QORGraphicPrimitive* { return new QOR2DLineGP(4, 1, -3, 2); }, -3, 4, 1, 2},
    {"polyline", []() -> QORGraphicPrimitive* { return new QOR2DPolylineGP(kZigzag, 3); }, -2, 5, -1, 4},
    {"filled area", []() -> QORGraphicPrimitive* { return new QOR2DPolygonGP(kZigzag, 3); }, -2, 5, -1, 4},
    {"text box", []() -> QORGraphicPrimitive* { return new QOR2DGeometricTextGP(1, 2, 10, 3.5f, "A"); }, 1, 11, 2,
     5.5f},
};

void ExpectBox(const QOR2DBoundingBox& iBox, float iXMin, float iXMax, float iYMin, float iYMax) {
  ASSERT_FALSE(iBox.IsEmpty());
  float xmin, xmax, ymin, ymax;
  iBox.GetParameter(xmin, xmax, ymin, ymax);
  EXPECT_FLOAT_EQ(xmin, iXMin);
  EXPECT_FLOAT_EQ(xmax, iXMax);
  EXPECT_FLOAT_EQ(ymin, iYMin);
  EXPECT_FLOAT_EQ(ymax, iYMax);
}
}  // namespace

using BoundingElement = VisuTest;

TEST_F(BoundingElement, EachPrimitiveBoundsItsOwnCoordinates) {
  for (const PrimitiveCase& c : kPrimitiveCases) {
    SCOPED_TRACE(c.name);
    QOR2DCustomRep* rep = new QOR2DCustomRep(c.make(), QORGraphicAttributeSet());
    rep->ComputeBoundingElement(1);
    ExpectBox(rep->GetBoundingElement(), c.xmin, c.xmax, c.ymin, c.ymax);
    rep->Destroy();
  }
}

TEST_F(BoundingElement, ABagBoundsAllItsDescendantsRecursively) {
  QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
  QOR2DBagRep* inner = QOR2DBagRep::CreateRep();
  QOR2DCustomRep* lines = new QOR2DCustomRep();
  lines->AddGP(new QOR2DLineGP(0, 0, 2, 1));
  lines->AddGP(new QOR2DLineGP(-1, 5, 0, 6));
  const float square[] = {10, 10, 12, 10, 12, 12, 10, 12};
  QOR2DPerforatedPolygonRep* polygon = QOR2DPerforatedPolygonRep::CreateRep(square, 4);
  const float hole[] = {10.5f, 10.5f, 11, 10.5f, 11, 11};
  EXPECT_EQ(polygon->AddHole(hole, 3), S_OK);
  bag->AddChild(inner);
  inner->AddChild(lines);
  bag->AddChild(polygon);
  bag->ComputeBoundingElement(1);
  ExpectBox(bag->GetBoundingElement(), -1, 12, 0, 12);
  ExpectBox(inner->GetBoundingElement(), -1, 2, 0, 6);
  // Without recursion the bag reads its children's current boxes.
  lines->AddGP(new QOR2DLineGP(-20, 0, 0, 0));
  bag->ComputeBoundingElement(0);
  ExpectBox(bag->GetBoundingElement(), -1, 12, 0, 12);
  bag->ComputeBoundingElement(1);
  ExpectBox(bag->GetBoundingElement(), -20, 12, 0, 12);
  bag->Destroy();
}

TEST_F(BoundingElement, AnExplicitBoxIsKeptAndAnEmptyBagIsEmpty) {
  QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
  bag->ComputeBoundingElement(1);
  EXPECT_TRUE(bag->GetBoundingElement().IsEmpty());
  QOR2DBagRep* fixed = QOR2DBagRep::CreateRep();
  fixed->SetBoundingElement(QOR2DBoundingBox(-1, 1, -2, 2));
  bag->AddChild(fixed);
  bag->ComputeBoundingElement(1);
  ExpectBox(fixed->GetBoundingElement(), -1, 1, -2, 2);
  ExpectBox(bag->GetBoundingElement(), -1, 1, -2, 2);
  bag->Destroy();
}

TEST_F(BoundingElement, BoxStateIsKeptApartFromItsFlags) {
  QOR2DBoundingBox box(0, 4, 0, 2);
  box.SetStateFlags(0xFFu);
  box.SetEmpty();
  EXPECT_TRUE(box.IsEmpty());
  EXPECT_EQ(box.GetStateFlags(), 0xFFu);
  box.ClearLowStateFlags();
  EXPECT_EQ(box.GetStateFlags(), 0xE0u);
  EXPECT_TRUE(box.IsEmpty());
  box.AddPoint(3, -1);
  box.AddBox(QOR2DBoundingBox(-2, 0, 5, 6));
  box.AddBox(QOR2DBoundingBox());  // empty: nothing
  ExpectBox(box, -2, 3, -1, 6);
  float cx, cy;
  box.GetCenter(cx, cy);
  EXPECT_FLOAT_EQ(cx, 0.5f);
  EXPECT_FLOAT_EQ(cy, 2.5f);
}

TEST_F(BoundingElement, ARepPlacedInAPlaneIsBoundedByItsCornersIn3D) {
  QOR2DCustomRep* rep = new QOR2DCustomRep(new QOR2DLineGP(0, 0, 4, 3), QORGraphicAttributeSet());
  const float origin[] = {10, 0, 5};
  const float first[] = {0, 1, 0};
  const float second[] = {0, 0, 1};
  QOR2DTo3DRep* placed = QOR2DTo3DRep::CreateRep(rep, origin, first, second, 0);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->Get2DRep(), rep);
  const QOR3DBoundingSphere& sphere = placed->GetBoundingElement();
  ASSERT_FALSE(sphere.IsEmpty());
  // The corners land at x = 10, y in [0, 4], z in [5, 8]: centre (10, 2, 6.5), radius 2.5.
  EXPECT_NEAR(sphere.GetCenter()[0], 10, 1e-5);
  EXPECT_NEAR(sphere.GetCenter()[1], 2, 1e-5);
  EXPECT_NEAR(sphere.GetCenter()[2], 6.5, 1e-5);
  EXPECT_NEAR(sphere.GetRadius(), 2.5, 1e-4);
  for (float u : {0.0f, 4.0f})
    for (float v : {0.0f, 3.0f}) {
      float point[3];
      placed->Evaluate(u, v, point);
      EXPECT_TRUE(sphere.Contains(point[0], point[1], point[2]));
    }

  // A 3D bag holds both placed reps.
  QOR2DCustomRep* far = new QOR2DCustomRep(new QOR2DLineGP(0, 0, 1, 0), QORGraphicAttributeSet());
  const float farOrigin[] = {-50, 0, 0};
  const float x[] = {1, 0, 0};
  const float y[] = {0, 1, 0};
  QOR2DTo3DRep* other = QOR2DTo3DRep::CreateRep(far, farOrigin, x, y, 0);
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  bag->AddChild(placed);
  bag->AddChild(other);
  bag->ComputeBoundingElement(1);
  const QOR3DBoundingSphere& all = bag->GetBoundingElement();
  EXPECT_TRUE(all.Contains(-50, 0, 0));
  EXPECT_TRUE(all.Contains(-49, 0, 0));
  EXPECT_TRUE(all.Contains(10, 4, 8));
  EXPECT_TRUE(all.Contains(10, 0, 5));
  EXPECT_LT(all.GetRadius(), 35.0f);  // not much more than the spread (about 31)
  bag->Destroy();
}

TEST_F(BoundingElement, PlacingRefusesWhatIsNot2D) {
  QOR3DBagRep* bag3D = QOR3DBagRep::CreateRep();
  const float o[] = {0, 0, 0};
  EXPECT_EQ(QOR2DTo3DRep::CreateRep(bag3D, o, o, o, 0), nullptr);
  EXPECT_EQ(QOR2DTo3DRep::CreateRep(nullptr, o, o, o, 0), nullptr);
  EXPECT_TRUE(bag3D->IsHeldByCreator());
  bag3D->Destroy();
}

TEST_F(BoundingElement, SphereUnionHoldsBothSpheres) {
  struct Case {
    QOR3DBoundingSphere a, b;
  };
  const Case cases[] = {
      {{0, 0, 0, 1}, {10, 0, 0, 1}},
      {{0, 0, 0, 5}, {1, 1, 0, 1}},  // b inside a
      {{1, 1, 0, 1}, {0, 0, 0, 5}},  // a inside b
      {{0, 0, 0, 0}, {0, 3, 4, 0}},
  };
  for (const Case& c : cases) {
    QOR3DBoundingSphere merged = c.a;
    merged.AddSphere(c.b);
    for (const QOR3DBoundingSphere* s : {&c.a, &c.b}) {
      const float* centre = s->GetCenter();
      for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
          float p[3] = {centre[0], centre[1], centre[2]};
          p[axis] += sign * s->GetRadius();
          EXPECT_TRUE(merged.Contains(p[0], p[1], p[2]));
        }
    }
    const float* ca = c.a.GetCenter();
    const float* cb = c.b.GetCenter();
    const double d = std::sqrt(std::pow(ca[0] - cb[0], 2) + std::pow(ca[1] - cb[1], 2) + std::pow(ca[2] - cb[2], 2));
    const double tight =
        std::max({double(c.a.GetRadius()), double(c.b.GetRadius()), (d + c.a.GetRadius() + c.b.GetRadius()) / 2});
    EXPECT_NEAR(merged.GetRadius(), tight, 1e-4);
  }
}
