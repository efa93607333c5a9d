// Points between an assembly's frame and the frame of the surface set's
// component nearest to them.
#include <gtest/gtest.h>

#include <vector>

#include "MarkupFixture.h"
#include "QORBody.h"
#include "QORMathTransformation.h"
#include "QORRGEObject.h"

class MarkupComponentFrame : public MarkupTest {
 protected:
  // A component on the top face of a unit box body, placed by the transformation.
  QORRGEObject* BoxComponent(QORGeoFactory* iFactory, const QORMathTransformation& iPlacement,
                             const QORMathPoint& iCorner = QORMathPoint(0, 0, 0)) {
    QORBody* body = iFactory->CreateBody(QORGeomShape::MakeBox(iCorner, 1, 1, 1));
    QORRGEObject* element = Keep(QORRGEObject::CreateOnBodyFace(body, body->GetShape().Faces()[0]));
    body->Release();
    if (!iPlacement.IsIdentity()) element->SetTransformation(iPlacement);
    return element;
  }
};

TEST_F(MarkupComponentFrame, NearestComponentsPlacementIsUndone) {
  QORGeoFactory* factory = Keep(new QORGeoFactory());
  QORMmrTTRSObject* ttrs = Bare();
  ttrs->AddComponent(BoxComponent(factory, QORMathTransformation()));
  ttrs->AddComponent(BoxComponent(factory, QORMathTransformation(QORMathVector(100, 0, 0))));
  QORIAnnMarkupable3D_var markupable = Markupable(ttrs);
  struct Case {
    QORMathPoint point, local;
  };
  // Near B (placed at x = 100) the point comes into B's frame; near A (identity) it stays.
  const std::vector<Case> cases = {
      {QORMathPoint(100.5, 0.5, 2), QORMathPoint(0.5, 0.5, 2)},
      {QORMathPoint(0.5, 0.5, 2), QORMathPoint(0.5, 0.5, 2)},
      {QORMathPoint(99, 0.5, 0.5), QORMathPoint(-1, 0.5, 0.5)},
  };
  for (const Case& c : cases) {
    QORMathPoint local;
    ASSERT_EQ(markupable->ToComponentFrame(&local, nullptr, 0, &c.point, nullptr, 0, 0, nullptr), S_OK);
    EXPECT_NEAR(local.DistanceTo(c.local), 0.0, 1e-9) << c.point.GetX();
  }
}

TEST_F(MarkupComponentFrame, FromTheNearestComponentsFrameOrTheMarkupPoint) {
  // A's box at the origin (identity), B's at x = 50 in its frame, placed at x = 100.
  QORGeoFactory* factory = Keep(new QORGeoFactory());
  QORMmrTTRSObject* ttrs = Bare();
  ttrs->AddComponent(BoxComponent(factory, QORMathTransformation()));
  ttrs->AddComponent(BoxComponent(factory, QORMathTransformation(QORMathVector(100, 0, 0)), QORMathPoint(50, 0, 0)));
  QORIAnnMarkupable3D_var markupable = Markupable(ttrs);
  const QORMathPoint nearB(50.5, 0.5, 2);
  QORMathPoint model;
  ASSERT_EQ(markupable->FromComponentFrame(&model, &nearB, nullptr, 0, 0, nullptr, nullptr), S_OK);
  EXPECT_NEAR(model.DistanceTo(QORMathPoint(150.5, 0.5, 2)), 0.0, 1e-9);
  // Near A the placement is the identity: the markup point is asked, which
  // needs a support plane.
  const QORMathPoint nearA(0.5, 0.5, 2);
  EXPECT_EQ(markupable->FromComponentFrame(&model, &nearA, nullptr, 0, 0, nullptr, nullptr), E_FAIL);
}

TEST_F(MarkupComponentFrame, WithoutComponentsThePointStays) {
  QORMmrTTRSObject* ttrs = Bare();
  const QORMathPoint point(100.5, 0.5, 2);
  QORMathPoint local;
  ASSERT_EQ(Markupable(ttrs)->ToComponentFrame(&local, nullptr, 0, &point, nullptr, 0, 0, nullptr), S_OK);
  EXPECT_EQ(local, point);
  // An element without a body ends the search: the point stays too.
  auto* bodiless = Keep(QORRGEObject::CreateOnBRepFace(
      QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), 0, 1, 0, 1)));
  bodiless->SetTransformation(QORMathTransformation(QORMathVector(100, 0, 0)));
  ttrs->AddComponent(bodiless);
  ASSERT_EQ(Markupable(ttrs)->ToComponentFrame(&local, nullptr, 0, &point, nullptr, 0, 0, nullptr), S_OK);
  EXPECT_EQ(local, point);
}
