// A 3D vector.
#pragma once

#include "QORTypes.h"

class QORMathVector {
 public:
  QORMathVector() = default;
  QORMathVector(double x, double y, double z) : _x(x), _y(y), _z(z) {}
  explicit QORMathVector(const double coords[3]) : _x(coords[0]), _y(coords[1]), _z(coords[2]) {}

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

  double Norm() const;
  double SquareNorm() const;
  // Makes the vector unit length. E_FAIL for a null vector, which is left unchanged.
  HRESULT Normalize();
  // The unit vector of the same direction; a null vector gives the null vector back.
  QORMathVector Normalized() const;
  // True when the norm is at most the tolerance (exactly zero by default).
  bool IsNull(double tolerance = 0.0) const;

  double DotProduct(const QORMathVector& other) const;
  QORMathVector CrossProduct(const QORMathVector& other) const;

  // The angle between the two vectors, in [0, pi]; 0 when either is null.
  double GetAngleTo(const QORMathVector& other) const;
  // The angle from this vector to the other, turning about the reference, in [0, 2 pi):
  // the angle above when (this ^ other) . reference >= 0, else 2 pi minus it.
  double GetAngleTo(const QORMathVector& other, const QORMathVector& reference) const;

  // Parallel (same or opposite direction) or orthogonal within an angle in radians;
  // the one-argument forms use the default tolerance's angle test. A null vector is neither.
  bool IsParallel(const QORMathVector& other, double angleTolerance) const;
  bool IsParallel(const QORMathVector& other) const;
  bool IsOrthogonal(const QORMathVector& other, double angleTolerance) const;
  bool IsOrthogonal(const QORMathVector& other) const;

  // The norm of the difference is at most the tolerance
  // (the default length tolerance for the one-argument form).
  bool IsEqual(const QORMathVector& other, double tolerance) const;
  bool IsEqual(const QORMathVector& other) const;

  QORMathVector operator-() const { return {-_x, -_y, -_z}; }
  QORMathVector& operator+=(const QORMathVector& other);
  QORMathVector& operator-=(const QORMathVector& other);
  QORMathVector& operator*=(double factor);

 private:
  double _x = 0.0;
  double _y = 0.0;
  double _z = 0.0;
};

QORMathVector operator+(const QORMathVector& a, const QORMathVector& b);
QORMathVector operator-(const QORMathVector& a, const QORMathVector& b);
QORMathVector operator*(double factor, const QORMathVector& v);
QORMathVector operator*(const QORMathVector& v, double factor);
// Dot product.
double operator*(const QORMathVector& a, const QORMathVector& b);
// Cross product.
QORMathVector operator^(const QORMathVector& a, const QORMathVector& b);
// Equality within the default length tolerance (IsEqual).
bool operator==(const QORMathVector& a, const QORMathVector& b);
