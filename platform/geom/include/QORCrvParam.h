// A parameter on a curve of the geometric modeler. Parameters of one curve
// are ordered as the curve runs.
#pragma once

class QORCrvParam {
 public:
  QORCrvParam() = default;
  explicit QORCrvParam(double iValue) : value_(iValue) {}
  double GetValue() const { return value_; }
  void SetValue(double iValue) { value_ = iValue; }
  auto operator<=>(const QORCrvParam&) const = default;

 private:
  double value_ = 0.0;
};
