// A 3D point.
#pragma once

#include "QORMathVector.h"

class QORMathPoint {
 public:
  QORMathPoint() = default;
  QORMathPoint(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  explicit QORMathPoint(const double coords[3]) : x_(coords[0]), y_(coords[1]), z_(coords[2]) {}

  void GetCoord(double& x, double& y, double& z) const;
  void GetCoord(double coords[3]) const;
  void SetCoord(double x, double y, double z);
  void SetCoord(const double coords[3]);
  double GetX() const { return x_; }
  double GetY() const { return y_; }
  double GetZ() const { return z_; }
  void SetX(double x) { x_ = x; }
  void SetY(double y) { y_ = y; }
  void SetZ(double z) { z_ = z; }

  double DistanceTo(const QORMathPoint& other) const;
  double SquareDistanceTo(const QORMathPoint& other) const;

  // The distance between the points is at most the tolerance
  // (the default length tolerance for the one-argument form).
  bool IsEqual(const QORMathPoint& other, double tolerance) const;
  bool IsEqual(const QORMathPoint& other) const;

  QORMathPoint& operator+=(const QORMathVector& v);
  QORMathPoint& operator-=(const QORMathVector& v);

 private:
  double x_ = 0.0;
  double y_ = 0.0;
  double z_ = 0.0;
};

QORMathPoint operator+(const QORMathPoint& p, const QORMathVector& v);
QORMathPoint operator-(const QORMathPoint& p, const QORMathVector& v);
// The vector from b to a.
QORMathVector operator-(const QORMathPoint& a, const QORMathPoint& b);
// Equality within the default length tolerance (IsEqual).
bool operator==(const QORMathPoint& a, const QORMathPoint& b);
