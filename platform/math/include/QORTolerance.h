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
  double EpsgForLengthTest() const { return _length; }
  // Compared with squared lengths (by default the square of the length tolerance).
  double EpsgForSquareLengthTest() const { return _squareLength; }
  // Two straight segments shorter than this are points.
  double EpsgForSegmentTest() const { return _segment; }
  // Two directions whose angle is below this are parallel.
  double EpsForAngleTest() const { return _angle; }
  // Two angle values closer than this are equal (a comparison of numbers, finer than the angle test).
  double EpsForAngleComparison() const { return _angleComparison; }
  // Two real values closer than this are equal.
  double EpsForComparison() const { return _comparison; }
  // Two scale factors closer than this are equal.
  double EpsForScaleTest() const { return _scale; }
  int GetErrorCount() const { return _errorCount; }

  void SetEpsgForLengthTest(double value) { _length = value; }
  void SetEpsgForSquareLengthTest(double value) { _squareLength = value; }
  void SetEpsgForSegmentTest(double value) { _segment = value; }
  void SetEpsForAngleTest(double value) { _angle = value; }
  void SetEpsForAngleComparison(double value) { _angleComparison = value; }
  void SetEpsForComparison(double value) { _comparison = value; }
  void SetEpsForScaleTest(double value) { _scale = value; }
  void SetErrorCount(int count) { _errorCount = count; }

  bool operator==(const QORTolerance&) const = default;

 private:
  double _length = 1.0e-3;
  double _squareLength = 1.0e-6;
  double _segment = 1.0e-3;
  double _angle = 1.0e-5;
  double _angleComparison = 1.0e-8;
  double _comparison = 1.0e-10;
  double _scale = 1.0e-6;
  int _errorCount = 0;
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
