// A 2D point, in the frame of a plane or of a drafting view.
#pragma once

#include "QORMathVector2D.h"

class QORMathPoint2D {
 public:
  QORMathPoint2D() = default;
  QORMathPoint2D(double x, double y) : x_(x), y_(y) {}

  void GetCoord(double& x, double& y) const;
  void SetCoord(double x, double y);
  double GetX() const { return x_; }
  double GetY() const { return y_; }
  void SetX(double x) { x_ = x; }
  void SetY(double y) { y_ = y; }

  double DistanceTo(const QORMathPoint2D& other) const;
  double SquareDistanceTo(const QORMathPoint2D& other) const;
  // The distance is at most the tolerance (default: the default length tolerance).
  bool IsEqual(const QORMathPoint2D& other, double tolerance) const;
  bool IsEqual(const QORMathPoint2D& other) const;

  QORMathPoint2D& operator+=(const QORMathVector2D& v);
  QORMathPoint2D& operator-=(const QORMathVector2D& v);

 private:
  double x_ = 0.0;
  double y_ = 0.0;
};

QORMathPoint2D operator+(const QORMathPoint2D& p, const QORMathVector2D& v);
QORMathPoint2D operator-(const QORMathPoint2D& p, const QORMathVector2D& v);
// The vector from b to a.
QORMathVector2D operator-(const QORMathPoint2D& a, const QORMathPoint2D& b);
// Equality within the default length tolerance (IsEqual).
bool operator==(const QORMathPoint2D& a, const QORMathPoint2D& b);
