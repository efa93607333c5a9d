// A 3D point.
#pragma once

#include "QORMathVector.h"

class QORMathPoint {
 public:
  QORMathPoint() = default;
  QORMathPoint(double x, double y, double z) : _x(x), _y(y), _z(z) {}
  explicit QORMathPoint(const double coords[3]) : _x(coords[0]), _y(coords[1]), _z(coords[2]) {}

  void GetCoord(double& x, double& y, double& z) const;
  void GetCoord(double coords[3]) const;
  void SetCoord(double x, double y, double z);
  void SetCoord(const double coords[3]);
  double GetX() const { return _x; }
  double GetY() const { return _y; }
  double GetZ() const { return _z; }
  void SetX(double x) { _x = x; }
  void SetY(double y) { _y = y; }
  void SetZ(double z) { _z = z; }

  double DistanceTo(const QORMathPoint& other) const;
  double SquareDistanceTo(const QORMathPoint& other) const;

  // The distance between the points is at most the tolerance
  // (the default length tolerance for the one-argument form).
  bool IsEqual(const QORMathPoint& other, double tolerance) const;
  bool IsEqual(const QORMathPoint& other) const;

  QORMathPoint& operator+=(const QORMathVector& v);
  QORMathPoint& operator-=(const QORMathVector& v);

 private:
  double _x = 0.0;
  double _y = 0.0;
  double _z = 0.0;
};

QORMathPoint operator+(const QORMathPoint& p, const QORMathVector& v);
QORMathPoint operator-(const QORMathPoint& p, const QORMathVector& v);
// The vector from b to a.
QORMathVector operator-(const QORMathPoint& a, const QORMathPoint& b);
// Equality within the default length tolerance (IsEqual).
bool operator==(const QORMathPoint& a, const QORMathPoint& b);
