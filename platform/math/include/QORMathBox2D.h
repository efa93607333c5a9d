// An axis-aligned box of the plane in double precision, read as (minimum x,
// maximum x, minimum y, maximum y).
#pragma once

class QORMathBox2D {
 public:
  QORMathBox2D() = default;
  QORMathBox2D(double iXMin, double iXMax, double iYMin, double iYMax)
      : xmin_(iXMin), xmax_(iXMax), ymin_(iYMin), ymax_(iYMax) {}
  void GetParameters(double& oXMin, double& oXMax, double& oYMin, double& oYMax) const {
    oXMin = xmin_;
    oXMax = xmax_;
    oYMin = ymin_;
    oYMax = ymax_;
  }
  double GetXMin() const { return xmin_; }
  double GetXMax() const { return xmax_; }
  double GetYMin() const { return ymin_; }
  double GetYMax() const { return ymax_; }
  bool operator==(const QORMathBox2D&) const = default;

 private:
  double xmin_ = 0.0, xmax_ = 0.0, ymin_ = 0.0, ymax_ = 0.0;
};
