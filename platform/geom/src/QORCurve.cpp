/*
 * Wraps an Open CASCADE curve together with its first and last parameters, set once at creation
 * and then read by the limit, evaluation and closure methods. Library exceptions are caught in
 * creation and evaluation and come back as null or E_FAIL.
 */
#include "QORCurve.h"

#include <GC_MakeSegment.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <cmath>
#include <cstring>
#include <new>

#include "QORGeomNative.h"

QORCurve::QORCurve(std::unique_ptr<Native> iNative) : native_(std::move(iNative)) {}
QORCurve::~QORCurve() = default;

QORCurve* QORCurve::CreateLine(const QORMathPoint& iStart, const QORMathPoint& iEnd) {
  if (iStart.DistanceTo(iEnd) <= 0.0) return nullptr;
  try {
    GC_MakeSegment segment(QORToPnt(iStart), QORToPnt(iEnd));
    if (!segment.IsDone()) return nullptr;
    auto native = std::make_unique<Native>();
    native->curve = segment.Value();
    // A segment is parametrized by length from its start: (0,0,0) to (3,4,0) runs from 0 to 5.
    native->first = native->curve->FirstParameter();
    native->last = native->curve->LastParameter();
    return new (std::nothrow) QORCurve(std::move(native));
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

QORCurve* QORCurve::CreateCircle(const QORMathPoint& iCentre, const QORMathVector& iAxis,
                                 const QORMathVector& iReference, double iRadius) {
  // Written as a negated test so that a NaN radius is refused as well.
  if (!(iRadius > 0.0) || iAxis.Norm() <= 0.0) return nullptr;
  try {
    gp_Ax2 frame(QORToPnt(iCentre), gp_Dir(QORToVec(iAxis)));
    const QORMathVector axis = iAxis.Normalized();
    // Drops the part along the axis, leaving the reference in the circle's plane: axis (0,0,1) and
    // reference (1,0,5) give (1,0,0). Parameter 0 lies in that direction. A reference parallel to
    // the axis leaves nothing, and the frame then keeps the X direction gp_Ax2 picked.
    const QORMathVector reference = iReference - (iReference * axis) * axis;
    if (reference.Norm() > 0.0) frame.SetXDirection(gp_Dir(QORToVec(reference)));
    auto native = std::make_unique<Native>();
    native->curve = new Geom_Circle(gp_Circ(frame, iRadius));
    native->first = native->curve->FirstParameter();
    native->last = native->curve->LastParameter();
    return new (std::nothrow) QORCurve(std::move(native));
  } catch (const Standard_Failure&) {
    return nullptr;
  }
}

int QORCurve::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORBaseUnknown::IsAKindOf(iClassName);
}

void QORCurve::GetLimits(QORCrvParam& oLow, QORCrvParam& oHigh) const {
  oLow = QORCrvParam(native_->first);
  oHigh = QORCrvParam(native_->last);
}

HRESULT QORCurve::Eval(const QORCrvParam& iParam, QORMathPoint& oPoint) const {
  const double t = iParam.GetValue();
  const double span = std::fabs(native_->last - native_->first);
  // Lets through parameters that rounding pushed just past an end; a span of 5 allows 6e-9. The
  // 1.0 keeps the margin from vanishing on very short curves. Such a parameter is evaluated as
  // given, not clamped.
  const double slack = 1e-9 * (1.0 + span);
  if (t < std::min(native_->first, native_->last) - slack || t > std::max(native_->first, native_->last) + slack)
    return E_FAIL;
  try {
    oPoint = QORFromPnt(native_->curve->Value(t));
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
  return S_OK;
}

void QORCurve::GetLimits(QORCrvLimits& oLimits) const {
  oLimits = QORCrvLimits(QORCrvParam(native_->first), QORCrvParam(native_->last));
}

// The code is a bit mask: 1 asks for the point, 2 for the first derivative, 4 for the second, so 5
// gives point and second derivative. Each requested output needs a pointer, the others may be
// null, and higher bits are ignored.
HRESULT QORCurve::Eval(const QORCrvParam& iParam, int iCode, QORMathPoint* oPoint, QORMathVector* oFirstDerivative,
                       QORMathVector* oSecondDerivative) const {
  if ((iCode & 7) == 0 || ((iCode & 1) && !oPoint) || ((iCode & 2) && !oFirstDerivative) ||
      ((iCode & 4) && !oSecondDerivative))
    return E_FAIL;
  const double t = iParam.GetValue();
  const double span = std::fabs(native_->last - native_->first);
  const double slack = 1e-9 * (1.0 + span);
  if (t < std::min(native_->first, native_->last) - slack || t > std::max(native_->first, native_->last) + slack)
    return E_FAIL;
  try {
    gp_Pnt p;
    gp_Vec d1, d2;
    // Computes into locals, so a failure here leaves the caller's outputs untouched.
    native_->curve->D2(t, p, d1, d2);
    if (iCode & 1) *oPoint = QORFromPnt(p);
    if (iCode & 2) *oFirstDerivative = QORMathVector(d1.X(), d1.Y(), d1.Z());
    if (iCode & 4) *oSecondDerivative = QORMathVector(d2.X(), d2.Y(), d2.Z());
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
  return S_OK;
}

// Compares the two end points only: a full circle gives the same point at 0 and 2 pi, within 1e-9.
// A failed evaluation counts as open.
bool QORCurve::IsClosed() const {
  QORMathPoint a, b;
  if (FAILED(Eval(QORCrvParam(native_->first), a)) || FAILED(Eval(QORCrvParam(native_->last), b))) return false;
  return a.DistanceTo(b) <= 1e-9;
}

// Hands out this same object, not a copy; the added reference is the caller's to release.
QORCurve* QORCurve::GetCurve() {
  AddRef();
  return this;
}
