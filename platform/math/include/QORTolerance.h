// Tolerances used by geometric tests: when two lengths or two angles count as equal.
#pragma once

// A set of thresholds. Lengths are in model units (millimetres), angles in radians.
// The error count is the number of errors that the computation producing this record met;
// callers report a record with errors through QORToleranceError before using its values.
class QORTolerance {
 public:
  // The platform's default values.
  QORTolerance() = default;

  // Two lengths closer than this are equal; a vector shorter than this counts as null.
  double EpsgForLengthTest() const { return length_; }
  // Compared with squared lengths (by default the square of the length tolerance).
  double EpsgForSquareLengthTest() const { return squareLength_; }
  // Two straight segments shorter than this are points.
  double EpsgForSegmentTest() const { return segment_; }
  // Two directions whose angle is below this are parallel.
  double EpsForAngleTest() const { return angle_; }
  // Two angle values closer than this are equal (a comparison of numbers, finer than the angle test).
  double EpsForAngleComparison() const { return angleComparison_; }
  // Two real values closer than this are equal.
  double EpsForComparison() const { return comparison_; }
  // Two scale factors closer than this are equal.
  double EpsForScaleTest() const { return scale_; }
  int GetErrorCount() const { return errorCount_; }

  void SetEpsgForLengthTest(double value) { length_ = value; }
  void SetEpsgForSquareLengthTest(double value) { squareLength_ = value; }
  void SetEpsgForSegmentTest(double value) { segment_ = value; }
  void SetEpsForAngleTest(double value) { angle_ = value; }
  void SetEpsForAngleComparison(double value) { angleComparison_ = value; }
  void SetEpsForComparison(double value) { comparison_ = value; }
  void SetEpsForScaleTest(double value) { scale_ = value; }
  void SetErrorCount(int count) { errorCount_ = count; }

  bool operator==(const QORTolerance&) const = default;

 private:
  double length_ = 1.0e-3;
  double squareLength_ = 1.0e-6;
  double segment_ = 1.0e-3;
  double angle_ = 1.0e-5;
  double angleComparison_ = 1.0e-8;
  double comparison_ = 1.0e-10;
  double scale_ = 1.0e-6;
  int errorCount_ = 0;
};

// The process-wide default tolerance. The reference stays valid for the life of the process;
// its values change only through QORSetDefaultTolerance and QORResetDefaultTolerance.
const QORTolerance& QORGetDefaultTolerance();
void QORSetDefaultTolerance(const QORTolerance& tolerance);
// Back to the platform's default values.
void QORResetDefaultTolerance();

// Reports a tolerance record that carries errors (callers call it when GetErrorCount() > 0).
// The platform keeps the number of reports
// so that a caller's test can check that a faulty record was reported before its use.
void QORToleranceError(const QORTolerance& tolerance);
int QORGetToleranceErrorReportCount();
void QORResetToleranceErrorReportCount();
