#include "QORMathPoint.h"

#include <cmath>

#include "QORTolerance.h"

void QORMathPoint::GetCoord(double& x, double& y, double& z) const {
  x = _x;
  y = _y;
  z = _z;
}

void QORMathPoint::GetCoord(double coords[3]) const {
  coords[0] = _x;
  coords[1] = _y;
  coords[2] = _z;
}

void QORMathPoint::SetCoord(double x, double y, double z) {
  _x = x;
  _y = y;
  _z = z;
}

void QORMathPoint::SetCoord(const double coords[3]) { SetCoord(coords[0], coords[1], coords[2]); }

double QORMathPoint::DistanceTo(const QORMathPoint& other) const { return std::sqrt(SquareDistanceTo(other)); }

double QORMathPoint::SquareDistanceTo(const QORMathPoint& other) const { return (*this - other).SquareNorm(); }

bool QORMathPoint::IsEqual(const QORMathPoint& other, double tolerance) const { return DistanceTo(other) <= tolerance; }

bool QORMathPoint::IsEqual(const QORMathPoint& other) const {
  return IsEqual(other, QORGetDefaultTolerance().EpsgForLengthTest());
}

QORMathPoint& QORMathPoint::operator+=(const QORMathVector& v) {
  _x += v.GetX();
  _y += v.GetY();
  _z += v.GetZ();
  return *this;
}

QORMathPoint& QORMathPoint::operator-=(const QORMathVector& v) {
  _x -= v.GetX();
  _y -= v.GetY();
  _z -= v.GetZ();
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

bool operator==(const QORMathPoint& a, const QORMathPoint& b) { return a.IsEqual(b); }
