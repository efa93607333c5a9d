// The annotation-plane operator's new plane: the side direction, the planes
// of cases 1, 12 and 20, the orientation of a datum's plane in the view, the
// in-plane results, and the choice among candidate views by their angle to
// the line of sight.
#include <gtest/gtest.h>

#include <cmath>

#include "AnnotPlaneFixture.h"
#include "QORIUnknownListImpl.h"
#include "QORTPSModelNode.h"

namespace {

void ExpectVector(const QORMathVector& iActual, const QORMathVector& iExpected, const char* iWhat) {
  // The expected vectors are rounded to five decimals. For (0.70711, -0.70711, 0) the rounding
  // alone gives a distance of about 4.6e-6, so a tolerance much tighter than 1e-5 would fail on
  // correct results.
  EXPECT_NEAR((iActual - iExpected).Norm(), 0.0, 1e-5)
      << iWhat << ": (" << iActual.GetX() << ", " << iActual.GetY() << ", " << iActual.GetZ() << ")";
}

}  // namespace

class AnnotPlaneNewPlane : public AnnotPlaneTest {
 protected:
  // The return codes are not checked here, so a refused input shows up later, in a case code or in
  // the result of Compute. Tests that need a leader direction or candidate views add them on the
  // operator returned.
  QORITPSOperatorAnnotPlane_var Ready(QORTPSAnnotation* iAnnotation, const double* iPosition, const double* iSight,
                                      const double* iUp) {
    QORITPSOperatorAnnotPlane_var op = NewOperator();
    op->Init(TPS(iAnnotation).get(), 0);
    op->SetPosition(iPosition);
    op->SetViewDirections(iSight, iUp);
    return op;
  }
};

TEST_F(AnnotPlaneNewPlane, SideDirectionAcrossTheLineOfSight) {
  QORITPSOperatorAnnotPlane_var op = NewOperator();
  QORTPSOperatorAnnotPlane* impl = Impl(op.get());
  // The result has unit length and is perpendicular to the vector. Four rows agree with vector x
  // sight: (0, 2, 0) x (0, 0, 1) = (2, 0, 0), which gives (1, 0, 0). In the fourth row that
  // product would be (0, 0, -1), but the expected side stays in the plane z = 0, so a bare cross
  // product does not pass.
  const struct {
    QORMathVector vector;
    double sight[3];
    QORMathVector side;
  } rows[] = {
      {QORMathVector(0, 2, 0), {0, 0, 1}, QORMathVector(1, 0, 0)},
      {QORMathVector(0, 2, 0), {1, 0, 0}, QORMathVector(0, 0, -1)},
      {QORMathVector(1, 1, 0), {0, 0, 1}, QORMathVector(0.70711, -0.70711, 0)},
      {QORMathVector(1, 1, 0), {1, 0, 0}, QORMathVector(0.70711, -0.70711, 0)},
      {QORMathVector(0, 0, 1), {0, 1, 0}, QORMathVector(-1, 0, 0)},
  };
  // This direction is parallel to none of the sights in the rows, because SetViewDirections
  // refuses a parallel pair. It need not be a unit vector or perpendicular to the sight.
  const double up[3] = {0, 1, 1};
  for (const auto& row : rows) {
    ASSERT_EQ(op->SetViewDirections(row.sight, up), S_OK);
    QORMathVector side;
    ASSERT_TRUE(impl->SideDirection(row.vector, side));
    ExpectVector(side, row.side, "side");
  }
  // A null vector has no side. The method reports this by returning false, so callers must test
  // the result before they use the output.
  QORMathVector side;
  EXPECT_FALSE(impl->SideDirection(QORMathVector(0, 0, 0), side));
}

TEST_F(AnnotPlaneNewPlane, PlanesOfTwoLinesAndOfTwoPlanes) {
  const double position[3] = {0, 0, 0}, sight[3] = {0, 1, 0}, up[3] = {0, 0, 1};
  // Case 12 on two parallel axes along x: origins 9e-7 apart, then (0, 3, 4) apart.
  const struct {
    QORMathVector apart;
    QORMathPoint origin;
    QORMathVector normal;
  } rows[] = {{QORMathVector(0, 0, 9e-7), QORMathPoint(1, 1, 1), QORMathVector(1, 0, 0)},
              {QORMathVector(0, 3, 4), QORMathPoint(1, 2.5, 3), QORMathVector(0, -0.8, 0.6)}};
  for (const auto& row : rows) {
    auto* first = Element(3, LineElement(QORMathPoint(1, 1, 1), QORMathVector(1, 0, 0)));
    auto* second = Element(4, LineElement(QORMathPoint(1, 1, 1) + row.apart, QORMathVector(1, 0, 0)));
    QORITPSOperatorAnnotPlane_var op =
        Ready(Annotation(Linear, Composite({first, second}, 3, 0x2000, 552)), position, sight, up);
    QORTPSOperatorAnnotPlane* impl = Impl(op.get());
    // The case code selects the construction, so it is asserted first. Otherwise a wrong
    // classification would look like wrong geometry.
    ASSERT_EQ(impl->CaseCode(), 12);
    QORMathPlane plane;
    impl->BuildPlaneForCase(plane);
    EXPECT_NEAR(plane.GetOrigin().DistanceTo(row.origin), 0.0, 1e-9);
    ExpectVector(plane.GetNormal(), row.normal, "case 12 normal");
  }

  // Case 20 on the planes z = 0 and x = 2: the normal along their line, facing the viewer.
  QORMathRGE ground, wall;
  ground.SetPlane(QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
  wall.SetPlane(QORMathPlane(QORMathPoint(2, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1)));
  QORITPSOperatorAnnotPlane_var op =
      Ready(Annotation(Angular, Composite({Element(9, ground), Element(9, wall)})), position, sight, up);
  ASSERT_EQ(Impl(op.get())->CaseCode(), 20);
  QORMathPlane plane;
  Impl(op.get())->BuildPlaneForCase(plane);
  // The common line runs along y, so both (0, 1, 0) and (0, -1, 0) are normal to the wanted plane.
  // The sight is (0, 1, 0), and the normal with a negative product against it is kept.
  ExpectVector(plane.GetNormal(), QORMathVector(0, -1, 0), "case 20 normal");
  // The planes meet where x = 2 and z = 0. The y of the origin is left unchecked because the two
  // planes do not fix it.
  EXPECT_NEAR(plane.GetOrigin().GetX(), 2.0, 1e-9);
  EXPECT_NEAR(plane.GetOrigin().GetZ(), 0.0, 1e-9);

  // Case 1: the normal (1, 0, 0) facing the viewer.
  const double along[3] = {1, 0, 0}, against[3] = {-1, 0, 0};
  // Reversing the sight reverses the normal, so that their product is -1 in both rows.
  const struct {
    const double* sight;
    QORMathVector normal;
  } facing[] = {{along, QORMathVector(-1, 0, 0)}, {against, QORMathVector(1, 0, 0)}};
  for (const auto& row : facing) {
    QORITPSOperatorAnnotPlane_var point =
        Ready(Annotation(Linear, Single(2, 2, 0, 0, PointElement(QORMathPoint(1, 2, 3)))), position, row.sight, up);
    QORMathPlane built;
    Impl(point.get())->BuildPlaneForCase(built);
    ExpectVector(built.GetNormal(), row.normal, "case 1 normal");
  }
}

TEST_F(AnnotPlaneNewPlane, DatumOutsideTheExposedModelGetsAnOrientedNewPlane) {
  const double position[3] = {1, 2, 3};
  // The first direction is sight x up and the second is up. In the first row, (0, 0, -1) x (1, 0,
  // 0) = (0, -1, 0). First x second is then (0, 0, 1), which points against the sight.
  const struct {
    double sight[3];
    double up[3];
    QORMathVector first;
    QORMathVector second;
  } rows[] = {{{0, 0, -1}, {1, 0, 0}, QORMathVector(0, -1, 0), QORMathVector(1, 0, 0)},
              {{0, 0, 1}, {0, 1, 0}, QORMathVector(-1, 0, 0), QORMathVector(0, 1, 0)}};
  for (const auto& row : rows) {
    QORITPSOperatorAnnotPlane_var op = Ready(Annotation(Datum, Single(9)), position, row.sight, row.up);
    ASSERT_EQ(Impl(op.get())->CaseCode(), 28);
    EXPECT_EQ(op->Compute(), S_FALSE);
    QORMathPlane* plane = nullptr;
    ASSERT_EQ(op->GetPlane(&plane), S_OK);
    // The origin is the projection of the model origin on the plane z = 3, not the position (1, 2,
    // 3) itself.
    EXPECT_NEAR(plane->GetOrigin().DistanceTo(QORMathPoint(0, 0, 3)), 0.0, 1e-12);
    ExpectVector(plane->GetFirstDirection(), row.first, "first direction");
    ExpectVector(plane->GetSecondDirection(), row.second, "second direction");
    // GetPlane hands over a plane that the caller must delete. The two arrays of GetPoints2D go
    // back with delete[] further down.
    delete plane;
    double offset = -1;
    ASSERT_EQ(op->GetOffset(&offset), S_OK);
    EXPECT_NEAR(offset, 0.0, 1e-12);
    double *anchor = nullptr, *direction = nullptr;
    ASSERT_EQ(op->GetPoints2D(&anchor, &direction), S_OK);
    if (row.up[0] == 1) {
      // The anchor is the position relative to the plane's origin, (1, 2, 0), measured along the
      // plane's directions: -2 along (0, -1, 0) and 1 along (1, 0, 0).
      EXPECT_NEAR(anchor[0], -2.0, 1e-12);
      EXPECT_NEAR(anchor[1], 1.0, 1e-12);
    }
    // No leader direction was given to this operator, so the direction falls back to the unit
    // diagonal of the plane.
    EXPECT_NEAR(direction[0], 0.70711, 1e-5);
    EXPECT_NEAR(direction[1], 0.70711, 1e-5);
    delete[] anchor;
    delete[] direction;
    // No view was chosen, and the annotation has no set to make one.
    QORITPSView* view = nullptr;
    // Starting at 7, which is neither 0 nor 1, keeps a flag that was not written from passing for
    // an answer.
    unsigned char created = 7;
    EXPECT_EQ(op->GetOrCreateView(nullptr, &created), E_FAIL);
    EXPECT_EQ(op->GetOrCreateView(&view, &created), E_FAIL);
    EXPECT_EQ(view, nullptr);
  }
}

TEST_F(AnnotPlaneNewPlane, InPlaneResultsByAnchorMode) {
  QORITPSOperatorAnnotPlane_var op = NewOperator();
  QORTPSOperatorAnnotPlane* impl = Impl(op.get());
  impl->SetResultPlane(QORMathPlane(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
  // Mode 1 takes the direction's projection on the plane: (-5, 12) / 13. Mode 2 turns that a
  // quarter clockwise: (12, 5) / 13. The diagonal is used when the projection vanishes, as for (0,
  // 0, 2), and in mode 0 whatever the vector.
  const struct {
    QORMathVector direction;
    int mode;
    double expected[2];
  } rows[] = {{QORMathVector(-5, 12, 1), 1, {-0.38462, 0.92308}},
              {QORMathVector(-5, 12, 1), 2, {0.92308, 0.38462}},
              {QORMathVector(0, 0, 2), 2, {0.70711, 0.70711}},
              {QORMathVector(-5, 12, 1), 0, {0.70711, 0.70711}}};
  for (const auto& row : rows) {
    impl->SetLeaderAnchorDirection(row.direction, row.mode);
    impl->PlaceInResultPlane();
    EXPECT_NEAR(impl->AnchorDirection2D()[0], row.expected[0], 1e-5) << row.mode;
    EXPECT_NEAR(impl->AnchorDirection2D()[1], row.expected[1], 1e-5) << row.mode;
  }
}

TEST_F(AnnotPlaneNewPlane, CandidateViewsTriedActiveFirstThenByAngle) {
  // Views at 0.5, 0.4, 1.2 and 0.1 rad to the sight (0, 0, -1), the third
  // active; a linear dimension whose point lies in the first and second only.
  const double angles[] = {0.5, 0.4, 1.2, 0.1};
  const QORMathPoint point(0, 0, 0);
  QORIUnknownList* list = new QORIUnknownListImpl();
  std::vector<QORTPSModelNode*> views;
  for (int i = 0; i < 4; ++i) {
    auto* view = Keep(new QORTPSModelNode("QORTPSView", QORTPSNodeRole::TPSView));
    const double a = angles[i];
    // Through the point for the first two, 5 away for the others.
    const QORMathPoint origin = i < 2 ? point : QORMathPoint(0, 0, 5);
    // The angle is between the normal and the reversed sight (0, 0, 1), whose product is cos(a).
    // Views three and four miss the point by 5 cos(a), about 1.8 and 4.98, so neither can hold the
    // dimension.
    view->SetViewPlane(QORMathPlane(origin, QORMathVector(std::sin(a), 0, std::cos(a))));
    view->SetStandardElement(10);
    view->SetActiveView(i == 2 ? 1 : 0);
    list->Add(static_cast<unsigned>(i), view);
    views.push_back(view);
  }
  const double position[3] = {0, 0, 0}, sight[3] = {0, 0, -1}, up[3] = {0, 1, 0};
  QORITPSOperatorAnnotPlane_var op =
      Ready(Annotation(Linear, Single(2, 2, 0, 0, PointElement(point))), position, sight, up);
  ASSERT_EQ(op->SetCandidateViews(list), S_OK);
  // The test gives up its reference before Compute, so the operator has to keep the candidates
  // alive by itself.
  list->Release();
  EXPECT_EQ(op->Compute(), S_FALSE);
  // Every view's plane was read once, and the fit stopped at the second view
  // (tried third, fourth, second).
  QORITPSView* chosen = nullptr;
  unsigned char created = 7;
  ASSERT_EQ(op->GetOrCreateView(&chosen, &created), S_OK);
  // The first view holds the point too, but at 0.5 rad it comes after the second at 0.4. List
  // order must not decide.
  EXPECT_TRUE(QORComCmp(chosen, views[1]));
  EXPECT_EQ(created, 0);
  // GetOrCreateView hands out a reference, which the caller releases.
  chosen->Release();
  // Ordering by angle needs the planes of all four views, including the first, which is not tried
  // for fit. The count of 1 means the fit reuses the planes already read.
  for (QORTPSModelNode* view : views) EXPECT_EQ(view->Calls().Count("GetPlane", "QORITPSView"), 1);
}
