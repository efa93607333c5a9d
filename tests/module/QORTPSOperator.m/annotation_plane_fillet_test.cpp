// The annotation-plane operator on dimensions of fillets and general
// surfaces: the fit of a candidate plane through the fillet and
// general-surface plane operators, and the new plane of a fillet dimension
// (its cross-section at the position).
#include <gtest/gtest.h>

#include <cmath>

#include "AnnotPlaneFixture.h"
#include "QORMathConstants.h"
#include "QORRGEObject.h"
#include "QORSurface.h"
#include "QORWQZContainer.h"
#include "QORZEKViewStandIn.h"

class AnnotPlaneFillet : public AnnotPlaneTest {
 protected:
  void SetUp() override {
    AnnotPlaneTest::SetUp();
    factory_ = Keep(QORCreateWQZContainer(0.001));
  }
  static QORMathPlane ThroughY(double iY) {
    return QORMathPlane(QORMathPoint(0, iY, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1));
  }
  // A linear dimension (main type 1, sub type 2) on a fillet element (code
  // 11): a quarter cylinder of radius 2 about x = 8, z = 8 along y; its own
  // plane and its view's the plane y = 3.
  QORTPSAnnotation* FilletDimension() {
    QORMmrTTRSObject* set = Single(11);
    set->SetCanonicity(0, 0, nullptr);
    QORSurface* surface = QORSurface::CreateCylinder(QORMathPoint(8, 0, 8), QORMathVector(0, 1, 0), 2.0);
    surface->SetFrame(QORMathPoint(8, 0, 8), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1));
    surface->SetParamBox(0.0, QORPI / 2.0, 0.0, 10.0);
    surface->SetContainer(factory_);
    set->AddFace(surface);
    surface->Release();
    dynamic_cast<QORRGEObject*>(set->Components()[1].get())->Face()->SetFilletRadius(2.0);
    QORTPSAnnotation* dimension = Annotation(Linear, set);
    Place(dimension, ThroughY(3.0));
    return dimension;
  }
  void Place(QORTPSAnnotation* ioDimension, const QORMathPlane& iPlane) {
    ioDimension->Give(QORTPSRole::Drawable | QORTPSRole::ZEKDrawable);
    ioDimension->SetPlane(iPlane);
    auto* view = Keep(new QORZEKViewStandIn(iPlane));
    view->SetSupportElement(Keep(new QORObject("QORTestSupport")));
    ioDimension->SetView(view);
    ioDimension->AddIntegerAttribute("DimensionMainType", true, 1);
    ioDimension->AddIntegerAttribute("DimensionSubType", true, 2);
  }
  QORGeoFactory* factory_ = nullptr;
};

TEST_F(AnnotPlaneFillet, AFilletDimensionFitsACandidateThroughTheFilletOperator) {
  QORITPSOperatorAnnotPlane_var op = NewOperator();
  ASSERT_TRUE(SUCCEEDED(op->Init(TPS(FilletDimension()).get(), 0)));
  QORTPSOperatorAnnotPlane* impl = Impl(op.get());
  ASSERT_EQ(impl->CaseCode(), 5);
  const double position[3] = {9, 4, 9.5};
  op->SetPosition(position);
  struct Row {
    double y;
    int viewCode;
    unsigned char fits;
    double offset;
  } rows[] = {
      {5.0, 3, 1, -2.0},   // the candidate's offset from the view plane
      {5.0, 10, 0, -2.0},  // view code 10 takes no offset
      {3.0, 10, 1, 0.0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(impl->FitCandidate(ThroughY(row.y), row.viewCode), row.fits) << row.y << " " << row.viewCode;
    EXPECT_NEAR(impl->Offset(), row.offset, 1e-12);
  }
  // A dimension whose set is no fillet (no marked face): nothing fits.
  QORMmrTTRSObject* notAFillet = Single(11);
  notAFillet->SetCanonicity(0, 0, nullptr);
  QORTPSAnnotation* other = Annotation(Linear, notAFillet);
  Place(other, ThroughY(3.0));
  QORITPSOperatorAnnotPlane_var second = NewOperator();
  second->Init(TPS(other).get(), 0);
  second->SetPosition(position);
  EXPECT_EQ(Impl(second.get())->FitCandidate(ThroughY(5.0), 3), 0);
}

TEST_F(AnnotPlaneFillet, TheNewPlaneOfAFilletDimensionIsItsCrossSectionAtThePosition) {
  QORITPSOperatorAnnotPlane_var op = NewOperator();
  ASSERT_TRUE(SUCCEEDED(op->Init(TPS(FilletDimension()).get(), 0)));
  const double position[3] = {9, 4, 9.5};
  op->SetPosition(position);
  QORMathPlane plane(QORMathPoint(1, 2, 3), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  Impl(op.get())->BuildPlaneForCase(plane);
  EXPECT_NEAR(plane.GetOrigin().DistanceTo(QORMathPoint(9.10940, 4, 9.66410)), 0.0, 1e-5);
  EXPECT_NEAR(std::fabs(plane.GetNormal().GetY()), 1.0, 1e-9);
  // A dimension whose set is no fillet: the plane stays.
  QORMmrTTRSObject* notAFillet = Single(11);
  notAFillet->SetCanonicity(0, 0, nullptr);
  QORTPSAnnotation* other = Annotation(Linear, notAFillet);
  Place(other, ThroughY(3.0));
  QORITPSOperatorAnnotPlane_var second = NewOperator();
  ASSERT_TRUE(SUCCEEDED(second->Init(TPS(other).get(), 0)));
  second->SetPosition(position);
  QORMathPlane kept(QORMathPoint(1, 2, 3), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  Impl(second.get())->BuildPlaneForCase(kept);
  EXPECT_EQ(kept.GetOrigin(), QORMathPoint(1, 2, 3));
}

TEST_F(AnnotPlaneFillet, ALineFitThatFailsFallsBackOnTheGeneralSurfaceOperator) {
  // A linear dimension on a cylinder element (code 4, advanced class 8) about
  // the line x = 2, y = 3: the candidate is neither square nor parallel to
  // the axis, so the general-surface operator decides: the dimension's plane
  // is the candidate through its middle (2, 3, 0).
  QORMmrTTRSObject* set = Single(4, 2, 0, 0, LineElement(QORMathPoint(2, 3, 0), QORMathVector(0, 0, 1)));
  set->SetCanonicity(0, 0, nullptr);
  QORSurface* surface = QORSurface::CreateCylinder(QORMathPoint(2, 3, 0), QORMathVector(0, 0, 1), 1.5);
  surface->SetParamBox(0.0, 2.0 * QORPI, 0.0, 10.0);
  set->AddFace(surface);
  surface->Release();
  QORTPSAnnotation* dimension = Annotation(Linear, set);
  Place(dimension, ThroughY(3.0));
  QORITPSOperatorAnnotPlane_var op = NewOperator();
  ASSERT_TRUE(SUCCEEDED(op->Init(TPS(dimension).get(), 0)));
  QORTPSOperatorAnnotPlane* impl = Impl(op.get());
  ASSERT_EQ(impl->CaseCode(), 2);
  const QORMathPlane tilted(QORMathPoint(0, 3, 1), QORMathVector(1, 0, 0), QORMathVector(0, 1, 1));
  struct Row {
    int viewCode;
    unsigned char fits;
  } rows[] = {{3, 1}, {10, 0}};
  for (const Row& row : rows) {
    EXPECT_EQ(impl->FitCandidate(tilted, row.viewCode), row.fits) << row.viewCode;
    EXPECT_NEAR(impl->Offset(), -std::sqrt(0.5), 1e-9) << row.viewCode;
  }
  // A candidate square to the axis fits by the line alone.
  EXPECT_EQ(impl->FitCandidate(QORMathPlane(QORMathPoint(0, 0, 4), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)), 3),
            1);
  EXPECT_NEAR(impl->Offset(), -4.0, 1e-9);
}
