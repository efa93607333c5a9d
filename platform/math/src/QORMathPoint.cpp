/*
 * Moves 3D points by vectors, subtracts them into vectors and compares them by distance. Distances
 * are the norm of the difference vector, and equality is a distance within a tolerance. The forms
 * without a tolerance read the process-wide default at each call, so changing it changes their
 * answers.
 */
#include "QORMathPoint.h"

#include <cmath>

#include "QORTolerance.h"

void QORMathPoint::GetCoord(double& x, double& y, double& z) const {
  x = x_;
  y = y_;
  z = z_;
}

void QORMathPoint::GetCoord(double coords[3]) const {
  coords[0] = x_;
  coords[1] = y_;
  coords[2] = z_;
}

void QORMathPoint::SetCoord(double x, double y, double z) {
  x_ = x;
  y_ = y;
  z_ = z;
}

void QORMathPoint::SetCoord(const double coords[3]) { SetCoord(coords[0], coords[1], coords[2]); }

double QORMathPoint::DistanceTo(const QORMathPoint& other) const { return std::sqrt(SquareDistanceTo(other)); }

double QORMathPoint::SquareDistanceTo(const QORMathPoint& other) const { return (*this - other).SquareNorm(); }

// The limit itself counts as equal, and a NaN distance does not.
bool QORMathPoint::IsEqual(const QORMathPoint& other, double tolerance) const { return DistanceTo(other) <= tolerance; }

bool QORMathPoint::IsEqual(const QORMathPoint& other) const {
  return IsEqual(other, QORGetDefaultTolerance().EpsgForLengthTest());
}

QORMathPoint& QORMathPoint::operator+=(const QORMathVector& v) {
  x_ += v.GetX();
  y_ += v.GetY();
  z_ += v.GetZ();
  return *this;
}

QORMathPoint& QORMathPoint::operator-=(const QORMathVector& v) {
  x_ -= v.GetX();
  y_ -= v.GetY();
  z_ -= v.GetZ();
  return *this;
}

QORMathPoint operator+(const QORMathPoint& p, const QORMathVector& v) {
  QORMathPoint moved = p;
  return moved += v;
}

QORMathPoint operator-(const QORMathPoint& p, const QORMathVector& v) {
  QORMathPoint moved = p;
  return moved -= v;
}

QORMathVector operator-(const QORMathPoint& a, const QORMathPoint& b) {
  return {a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ()};
}

// Not transitive: with the default 1e-3, points at x = 0, 0.0008 and 0.0016 are equal to their
// neighbours, but the first differs from the last.
bool operator==(const QORMathPoint& a, const QORMathPoint& b) { return a.IsEqual(b); }
