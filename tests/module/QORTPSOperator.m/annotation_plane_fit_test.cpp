// The fit of a candidate plane: the acceptance by view code, the line and
// normal tolerances, the point-in-plane test, the reference plane of the
// view that holds the annotation, the general case, and the leader anchor on
// the section of the surface set.
#include <gtest/gtest.h>

#include <cmath>

#include "AnnotPlaneFixture.h"
#include "QORMathConstants.h"
#include "QORSurface.h"
#include "QORTPSModelNode.h"
#include "QORTPSTTRSElementsService.h"

namespace {

const QORMathPlane kGround(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));

}  // namespace

class AnnotPlaneFit : public AnnotPlaneTest {
 protected:
  QORITPSOperatorAnnotPlane_var Operator(QORTPSAnnotation* iAnnotation, unsigned char iUseView = 0) {
    QORITPSOperatorAnnotPlane_var op = NewOperator();
    EXPECT_TRUE(SUCCEEDED(op->Init(TPS(iAnnotation).get(), iUseView)));
    return op;
  }
  // A linear dimension on one element of code 2 at the point (case 1).
  QORTPSAnnotation* PointDimension(const QORMathPoint& iPoint) {
    return Annotation(Linear, Single(2, 2, 0, 0, PointElement(iPoint)));
  }
};

TEST_F(AnnotPlaneFit, PointFitAcceptanceByViewCode) {
  const struct {
    double z;
    int viewCode;
    unsigned char fits;
  } rows[] = {{-1e-5, 10, 1}, {1e-5, 10, 1}, {-1.5e-5, 10, 0}, {2e-5, 10, 0}, {1.5e-5, 9, 0},
              {1e-5, 9, 1},   {-5, 9, 1},    {7, 3, 1},        {-7, 16, 1},   {7, 12, 1}};
  for (const auto& row : rows) {
    QORITPSOperatorAnnotPlane_var op = Operator(PointDimension(QORMathPoint(3, 4, row.z)));
    QORTPSOperatorAnnotPlane* impl = Impl(op.get());
    ASSERT_EQ(impl->CaseCode(), 1);
    EXPECT_EQ(impl->FitCandidate(kGround, row.viewCode), row.fits) << row.z << " " << row.viewCode;
    EXPECT_DOUBLE_EQ(impl->Offset(), row.z);  // the offset is left even when the fit fails
  }
}

TEST_F(AnnotPlaneFit, PerpendicularAndParallelTolerances) {
  // Case 19: the line perpendicular to the normal within 1e-4 rad.
  const struct {
    double angle;
    unsigned char fits;
  } lines[] = {{QORPI / 2 - 9e-5, 1}, {QORPI / 2 - 1.1e-4, 0}, {QORPI / 2 + 5e-5, 1}, {QORPI / 2 + 1.2e-4, 0}};
  for (const auto& row : lines) {
    const QORMathVector direction(std::sin(row.angle), 0, std::cos(row.angle));
    QORITPSOperatorAnnotPlane_var op =
        Operator(Annotation(Angular, Single(8, 2, 0, 0, LineElement(QORMathPoint(0, 0, 2), direction))));
    ASSERT_EQ(Impl(op.get())->CaseCode(), 19);
    EXPECT_EQ(Impl(op.get())->FitCandidate(kGround, 3), row.fits) << row.angle;
  }

  // Case 22: d1 ^ d2 parallel to the normal within 1e-5 rad.
  auto* first = Element(3, LineElement(QORMathPoint(0, 0, 1), QORMathVector(1, 0, 0)));
  auto* second = Element(8, LineElement(QORMathPoint(0, 0, 1), QORMathVector(0, 1, 0)));
  QORITPSOperatorAnnotPlane_var op = Operator(Annotation(Angular, Composite({first, second}, 3, 0x2000, 253)));
  ASSERT_EQ(Impl(op.get())->CaseCode(), 22);
  const struct {
    QORMathVector normal;
    unsigned char fits;
  } normals[] = {{QORMathVector(std::sin(8e-6), 0, std::cos(8e-6)), 1},
                 {QORMathVector(std::sin(2e-5), 0, std::cos(2e-5)), 0},
                 {QORMathVector(0, 0, -1), 1},
                 {QORMathVector(1, 0, 0), 0}};
  for (const auto& row : normals) {
    EXPECT_EQ(Impl(op.get())->FitCandidate(QORMathPlane(QORMathPoint(0, 0, 0), row.normal), 3), row.fits)
        << row.normal.GetX();
  }
  EXPECT_NEAR(Impl(op.get())->Offset(), 0.0, 1e-12);  // O1 lies in the last candidate (normal x)
}

TEST_F(AnnotPlaneFit, SecondPointWithinAMillionthOfThePlaneThroughTheFirst) {
  const struct {
    double z;
    unsigned char fits;
  } rows[] = {{9e-7, 1}, {-9e-7, 1}, {1.1e-6, 0}, {2e-6, 0}};
  for (const auto& row : rows) {
    auto* p1 = Element(2, PointElement(QORMathPoint(1, 1, 4)));
    auto* p2 = Element(1, PointElement(QORMathPoint(6, -2, 4 + row.z)));
    QORITPSOperatorAnnotPlane_var op = Operator(Annotation(Linear, Composite({p1, p2})));
    ASSERT_EQ(Impl(op.get())->CaseCode(), 7);
    EXPECT_EQ(Impl(op.get())->FitCandidate(kGround, 3), row.fits) << row.z;
    EXPECT_DOUBLE_EQ(Impl(op.get())->Offset(), 4.0);
  }
}

TEST_F(AnnotPlaneFit, OffsetsFromThePlaneOfTheViewThatHoldsTheAnnotation) {
  QORTPSAnnotation* dimension = PointDimension(QORMathPoint(0, 0, 12));
  auto* view = Keep(new QORTPSModelNode("QORTPSView", QORTPSNodeRole::TPSView));
  view->SetViewPlane(QORMathPlane(QORMathPoint(0, 0, 10), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
  view->SetStandardElement(3);
  dimension->SetView(view);

  QORITPSOperatorAnnotPlane_var op = Operator(dimension, 1);
  EXPECT_EQ(Impl(op.get())->FitCandidate(kGround, 3), 1);
  EXPECT_DOUBLE_EQ(Impl(op.get())->Offset(), 2.0);
  // The flag off: from the candidate.
  QORITPSOperatorAnnotPlane_var candidate = Operator(dimension, 0);
  candidate->Init(TPS(dimension).get(), 0);
  Impl(candidate.get())->FitCandidate(kGround, 3);
  EXPECT_DOUBLE_EQ(Impl(candidate.get())->Offset(), 12.0);
  // A view without standard element and without support plane: the default plane (z = 0).
  view->ClearStandardElement();
  Impl(op.get())->FitCandidate(QORMathPlane(QORMathPoint(0, 0, 5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)), 3);
  EXPECT_DOUBLE_EQ(Impl(op.get())->Offset(), 12.0);
}

TEST_F(AnnotPlaneFit, GeneralCaseTakesTheReferencePlaneThroughTheProjectedOrigin) {
  QORITPSOperatorAnnotPlane_var op = NewOperator();
  ASSERT_EQ(op->Init(TPS(Annotation(Datum)).get(), 0), 0x4020A);
  const double position[3] = {2, 2, 7};
  op->SetPosition(position);
  QORTPSOperatorAnnotPlane* impl = Impl(op.get());
  ASSERT_EQ(impl->FitCandidate(QORMathPlane(QORMathPoint(5, 5, 3), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)), 3),
            1);
  const QORMathPoint origin = impl->ResultPlane().GetOrigin();
  EXPECT_NEAR(origin.DistanceTo(QORMathPoint(0, 0, 3)), 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(impl->Offset(), 4.0);
  EXPECT_NEAR(impl->LeaderAnchorPoint().DistanceTo(QORMathPoint(2, 2, 7)), 0.0, 1e-12);
}

TEST_F(AnnotPlaneFit, DatumOnTheSectionOfItsSurfaceSet) {
  // Case 28: with a view code of 1 to 6 or 16 it needs a direction; code 10
  // needs the plane to cut the surface set, and the anchor is the point of
  // the section nearest the position.
  QORMmrTTRSObject* box = Box();
  box->SetAdvancedClass(7);
  QORITPSOperatorAnnotPlane_var op = Operator(Annotation(Datum, box));
  QORTPSOperatorAnnotPlane* impl = Impl(op.get());
  ASSERT_EQ(impl->CaseCode(), 28);
  const double position[3] = {5, -3, 7};
  op->SetPosition(position);
  const QORMathPlane middle(QORMathPoint(0, 0, 5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  EXPECT_EQ(impl->FitCandidate(middle, 3), 0);  // no direction yet
  const double none[3] = {0, 0, 0};
  ASSERT_EQ(op->SetDirection(0, none), S_OK);
  EXPECT_EQ(impl->FitCandidate(middle, 3), 1);
  EXPECT_DOUBLE_EQ(impl->Offset(), 2.0);
  // The leader anchor takes the position back at the end.
  EXPECT_NEAR(impl->LeaderAnchorPoint().DistanceTo(QORMathPoint(5, -3, 7)), 0.0, 1e-12);

  EXPECT_EQ(impl->FitCandidate(middle, 10), 1);
  EXPECT_DOUBLE_EQ(impl->Offset(), 0.0);
  EXPECT_NEAR(impl->LeaderAnchorPoint().DistanceTo(QORMathPoint(5, 0, 5)), 0.0, 1e-4);
  const QORMathPlane above(QORMathPoint(0, 0, 20), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
  EXPECT_EQ(impl->FitCandidate(above, 10), 0);
  EXPECT_EQ(impl->FitCandidate(middle, 7), 0);

  // Once the point-vector operator finds the set's geometry (here the plane
  // y = -1), it moves the section's point onto it.
  QORSurface* plane = QORSurface::CreatePlane(QORMathPoint(0, -1, 0), QORMathVector(0, 1, 0));
  plane->SetParamBox(-1e6, 1e6, -1e6, 1e6);
  QORListValQORBaseUnknown_var supports;
  supports.Append(QORBaseUnknown_var::Adopt(plane));
  QORTPSTTRSElementsService::SetRelatedElements(box, 1, supports);
  EXPECT_EQ(impl->FitCandidate(middle, 10), 1);
  EXPECT_NEAR(impl->LeaderAnchorPoint().DistanceTo(QORMathPoint(5, -1, 5)), 0.0, 1e-4);
}
