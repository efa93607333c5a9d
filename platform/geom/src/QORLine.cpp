/*
 * Makes a line as a curve whose endless geometry is limited to HalfLength on both sides of the
 * origin.
 */
#include "QORLine.h"

#include <Geom_Line.hxx>
#include <Standard_Failure.hxx>
#include <gp_Lin.hxx>

#include <cstring>
#include <new>

#include "QORGeomNative.h"

QORLine::QORLine(std::unique_ptr<Native> iNative, const QORMathPoint& iOrigin, const QORMathVector& iDirection)
    : QORCurve(std::move(iNative)), origin_(iOrigin), direction_(iDirection) {}

QORLine* QORLine::Create(const QORMathPoint& iOrigin, const QORMathVector& iDirection) {
  // Refuses a zero direction, which cannot be normalized, and one that is not a number.
  if (!(iDirection.Norm() > 0.0)) return nullptr;
  // With unit length, the curve parameter is the distance from the origin: parameter 5 lies 5
  // units along.
  const QORMathVector direction = iDirection.Normalized();
  try {
    auto native = std::make_unique<Native>();
    native->curve = new Geom_Line(gp_Lin(QORToPnt(iOrigin), gp_Dir(QORToVec(direction))));
    native->first = -HalfLength;
    native->last = HalfLength;
    return new (std::nothrow) QORLine(std::move(native), iOrigin, direction);
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

int QORLine::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORCurve::IsAKindOf(iClassName);
}
