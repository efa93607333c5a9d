// A 3D vector.
#pragma once

#include "QORTypes.h"

class QORMathVector {
 public:
  QORMathVector() = default;
  QORMathVector(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  explicit QORMathVector(const double coords[3]) : x_(coords[0]), y_(coords[1]), z_(coords[2]) {}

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

  QORMathVector operator-() const { return {-x_, -y_, -z_}; }
  QORMathVector& operator+=(const QORMathVector& other);
  QORMathVector& operator-=(const QORMathVector& other);
  QORMathVector& operator*=(double factor);

 private:
  double x_ = 0.0;
  double y_ = 0.0;
  double z_ = 0.0;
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
