/*
 * Checks the process-wide default tolerance: its initial values, its effect on vector comparisons
 * once replaced, and the counter of error reports. Both the default and the counter are global, so
 * the fixture restores them after each test.
 */
#include <gtest/gtest.h>

#include "QORMathVector.h"
#include "QORTolerance.h"

namespace {

class DefaultTolerance : public ::testing::Test {
 protected:
  void TearDown() override {
    QORResetDefaultTolerance();
    QORResetToleranceErrorReportCount();
  }
};

TEST_F(DefaultTolerance, DefaultsAreSmallPositiveAndConsistent) {
  const QORTolerance& tol = QORGetDefaultTolerance();
  EXPECT_DOUBLE_EQ(tol.EpsgForLengthTest(), 1e-3);
  // The squared value must match the length tolerance, or tests on squared lengths would disagree
  // with tests on lengths.
  EXPECT_DOUBLE_EQ(tol.EpsgForSquareLengthTest(), tol.EpsgForLengthTest() * tol.EpsgForLengthTest());
  EXPECT_GT(tol.EpsForAngleTest(), 0.0);
  EXPECT_LT(tol.EpsForAngleTest(), 1e-3);
  EXPECT_GT(tol.EpsForAngleTest(), tol.EpsForAngleComparison());
  EXPECT_GT(tol.EpsForComparison(), 0.0);
  EXPECT_GT(tol.EpsgForSegmentTest(), 0.0);
  EXPECT_GT(tol.EpsForScaleTest(), 0.0);
  EXPECT_EQ(tol.GetErrorCount(), 0);
}

TEST_F(DefaultTolerance, SetValuesReachTheGeometricTestsAndResetRestoresThem) {
  const QORMathVector x(1, 0, 0);
  const QORMathVector slanted(1, 1e-4, 0);
  // The vectors differ by an angle of about 1e-4, above the default angle tolerance but below the
  // 1e-3 set next.
  ASSERT_FALSE(x.IsParallel(slanted));

  QORTolerance loose = QORGetDefaultTolerance();
  loose.SetEpsForAngleTest(1e-3);
  loose.SetEpsgForLengthTest(0.5);
  QORSetDefaultTolerance(loose);
  // The reference handed out earlier sees the new values.
  const QORTolerance& current = QORGetDefaultTolerance();
  EXPECT_DOUBLE_EQ(current.EpsgForLengthTest(), 0.5);
  EXPECT_TRUE(x.IsParallel(slanted));
  // The lengths differ by 0.4, within the loosened 0.5.
  EXPECT_TRUE(x == QORMathVector(1.4, 0, 0));

  QORResetDefaultTolerance();
  EXPECT_EQ(current, QORTolerance());
  EXPECT_FALSE(x.IsParallel(slanted));
}

TEST_F(DefaultTolerance, ErrorReportsAreCounted) {
  QORTolerance faulty;
  faulty.SetErrorCount(2);
  EXPECT_EQ(QORGetToleranceErrorReportCount(), 0);
  QORToleranceError(faulty);
  QORToleranceError(faulty);
  // Reports are counted per call; adding up the tolerance's own error count of 2 would give 4.
  EXPECT_EQ(QORGetToleranceErrorReportCount(), 2);
}

}  // namespace
