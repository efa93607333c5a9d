// The 2D representation of a drafting table: its rectangle from its origin
// and sizes, its placement, its dimension readers and their failures.
#include "QORDrwTable2DBagRep.h"
#include "VisuFixture.h"

namespace {

class TableRep : public VisuTest {};

}  // namespace

TEST_F(TableRep, TheRectangleRunsFromTheTopLeftOriginAcrossTheColumnsAndDownTheRows) {
  // The six numbers are two rows of three, each ending in its translation: x' = 100 - y and y' =
  // x. The point (10, 5) therefore goes to (95, 10).
  const float placement[6] = {0, -1, 100, 1, 0, 0};
  // Rows come before columns. From the origin (10, 20) the columns add 12 + 8 to the right, up to
  // x = 30, and the rows take 5 + 10 downwards, to y = 5.
  QORDrwTable2DBagRep* table = QORDrwTable2DBagRep::CreateRep(10, 20, {5, 10}, {12, 8}, placement);
  float xMin, xMax, yMin, yMax;
  ASSERT_EQ(table->GetBoundingRect(xMin, xMax, yMin, yMax), S_OK);
  EXPECT_EQ((std::vector<float>{xMin, xMax, yMin, yMax}), (std::vector<float>{10, 30, 5, 20}));

  QORMathTransformation2D transformation;
  ASSERT_EQ(table->ComputeTransfo(transformation), S_OK);
  EXPECT_EQ(transformation * QORMathPoint2D(10, 5), QORMathPoint2D(95, 10));
  // The bag's box is the rectangle taken through the placement.
  float bxMin, bxMax, byMin, byMax;
  table->GetBoundingElement().GetParameter(bxMin, bxMax, byMin, byMax);
  // The turn swaps the axes: y from 5 to 20 becomes x from 95 down to 80, and x from 10 to 30
  // becomes y.
  EXPECT_EQ((std::vector<float>{bxMin, bxMax, byMin, byMax}), (std::vector<float>{80, 95, 10, 30}));
  table->Destroy();
}

TEST_F(TableRep, ReadersGiveTheSizesAsDrawnOrTheCodeTheyWereGiven) {
  QORDrwTable2DBagRep* table = QORDrwTable2DBagRep::CreateRep(0, 0, {4.5f, 6}, {});
  // Starts from a scaled and shifted value, so the identity afterwards shows that a table without
  // a placement overwrites it.
  QORMathTransformation2D transformation(2, 0, 0, 2, 1, 1);
  ASSERT_EQ(table->ComputeTransfo(transformation), S_OK);
  EXPECT_TRUE(transformation.IsIdentity());

  int count = -1;
  float* sizes = nullptr;
  ASSERT_EQ(table->GetRowDimensionsFromVisu(count, sizes), S_OK);
  ASSERT_EQ(count, 2);
  EXPECT_EQ((std::vector<float>(sizes, sizes + 2)), (std::vector<float>{4.5f, 6}));
  ASSERT_EQ(table->GetColumnDimensionsFromVisu(count, sizes), S_OK);
  // No columns is a success with count 0 and a null pointer, not a failure.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(sizes, nullptr);

  table->SetReadResult(QORDrwTable2DBagRep::Read::Rows, E_OUTOFMEMORY);
  // The count is set to -1 so that a write by the failing reader would show; a failed read leaves
  // it as it was.
  count = -1;
  EXPECT_EQ(table->GetRowDimensionsFromVisu(count, sizes), E_OUTOFMEMORY);
  EXPECT_EQ(count, -1);
  table->SetReadResult(QORDrwTable2DBagRep::Read::BoundingRect, E_FAIL);
  float xMin = 7, xMax = 7, yMin = 7, yMax = 7;
  EXPECT_EQ(table->GetBoundingRect(xMin, xMax, yMin, yMax), E_FAIL);
  EXPECT_EQ(xMin, 7);
  table->Destroy();
}
