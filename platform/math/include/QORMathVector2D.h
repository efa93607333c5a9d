// A 2D vector.
#pragma once

#include "QORTypes.h"

class QORMathVector2D {
 public:
  QORMathVector2D() = default;
  QORMathVector2D(double x, double y) : x_(x), y_(y) {}

  void GetCoord(double& x, double& y) const;
  void SetCoord(double x, double y);
  double GetX() const { return x_; }
  double GetY() const { return y_; }
  void SetX(double x) { x_ = x; }
  void SetY(double y) { y_ = y; }

  double Norm() const;
  double SquareNorm() const;
  // Makes the vector unit length. E_FAIL for a null vector, which is left unchanged.
  HRESULT Normalize();
  // The unit vector of the same direction; a null vector gives the null vector back.
  QORMathVector2D Normalized() const;
  bool IsNull(double tolerance = 0.0) const;

  double DotProduct(const QORMathVector2D& other) const;
  // The z component of the 3D cross product: positive when other lies counterclockwise.
  double CrossProduct(const QORMathVector2D& other) const;

  // The counterclockwise angle from this vector to the other, in [0, 2 pi); 0 when either is null.
  double GetAngleTo(const QORMathVector2D& other) const;
  // Same or opposite direction within an angle in radians (default: the default tolerance's
  // angle test). A null vector is parallel to nothing.
  bool IsParallel(const QORMathVector2D& other, double angleTolerance) const;
  bool IsParallel(const QORMathVector2D& other) const;

  QORMathVector2D operator-() const { return {-x_, -y_}; }
  QORMathVector2D& operator+=(const QORMathVector2D& other);
  QORMathVector2D& operator-=(const QORMathVector2D& other);
  QORMathVector2D& operator*=(double factor);

 private:
  double x_ = 0.0;
  double y_ = 0.0;
};

QORMathVector2D operator+(const QORMathVector2D& a, const QORMathVector2D& b);
QORMathVector2D operator-(const QORMathVector2D& a, const QORMathVector2D& b);
QORMathVector2D operator*(double factor, const QORMathVector2D& v);
QORMathVector2D operator*(const QORMathVector2D& v, double factor);
// Dot product.
double operator*(const QORMathVector2D& a, const QORMathVector2D& b);
// Cross product (a scalar).
double operator^(const QORMathVector2D& a, const QORMathVector2D& b);
