/*
 * Moves 2D points by vectors, subtracts them into vectors and compares them by distance. Equality
 * without an explicit tolerance uses the default length tolerance in force at the call.
 */
#include "QORMathPoint2D.h"

#include <cmath>

#include "QORTolerance.h"

void QORMathPoint2D::GetCoord(double& x, double& y) const {
  x = x_;
  y = y_;
}

void QORMathPoint2D::SetCoord(double x, double y) {
  x_ = x;
  y_ = y;
}

double QORMathPoint2D::DistanceTo(const QORMathPoint2D& other) const { return std::sqrt(SquareDistanceTo(other)); }

double QORMathPoint2D::SquareDistanceTo(const QORMathPoint2D& other) const { return (*this - other).SquareNorm(); }

bool QORMathPoint2D::IsEqual(const QORMathPoint2D& other, double tolerance) const {
  return DistanceTo(other) <= tolerance;
}

bool QORMathPoint2D::IsEqual(const QORMathPoint2D& other) const {
  return IsEqual(other, QORGetDefaultTolerance().EpsgForLengthTest());
}

QORMathPoint2D& QORMathPoint2D::operator+=(const QORMathVector2D& v) {
  x_ += v.GetX();
  y_ += v.GetY();
  return *this;
}

QORMathPoint2D& QORMathPoint2D::operator-=(const QORMathVector2D& v) {
  x_ -= v.GetX();
  y_ -= v.GetY();
  return *this;
}

// The operand is copied, then moved by the compound operator, so p keeps its value.
QORMathPoint2D operator+(const QORMathPoint2D& p, const QORMathVector2D& v) {
  QORMathPoint2D moved = p;
  return moved += v;
}

QORMathPoint2D operator-(const QORMathPoint2D& p, const QORMathVector2D& v) {
  QORMathPoint2D moved = p;
  return moved -= v;
}

// The result runs from b to a: (5, 1) - (2, 3) gives (3, -2).
QORMathVector2D operator-(const QORMathPoint2D& a, const QORMathPoint2D& b) {
  return {a.GetX() - b.GetX(), a.GetY() - b.GetY()};
}

// Equality within a tolerance is not transitive, so it does not suit hashing or exact lookup.
bool operator==(const QORMathPoint2D& a, const QORMathPoint2D& b) { return a.IsEqual(b); }
