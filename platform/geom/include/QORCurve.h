// A curve of the geometric modeler (reference-counted), bounded by two
// parameters. Lines, circles and arcs; the geometry is the modeler's
// (Open CASCADE), hidden behind this class.
//
//   GetLimits(low, high)   the curve's own parameter range.
//   Eval(param, point)     the point at a parameter; E_FAIL outside the range.
//   GetCurve()             the curve that this curve designates (its basis),
//                          with a reference for the caller.
//   Eval(param, code, ...) the modeler's evaluation by code: bit 1 the point,
//                          bit 2 the first derivative, bit 4 the second (code
//                          3: point and first derivative), in the modeler's own
//                          parametrisation (a circle's derivative has the
//                          radius as length); E_FAIL outside the range or for
//                          a code without bits or a null output it names.
#pragma once

#include <memory>

#include "QORBaseUnknown.h"
#include "QORCrvLimits.h"
#include "QORCrvParam.h"
#include "QORMathPoint.h"
#include "QORMathVector.h"

class QORCurve : public QORBaseUnknown {
 public:
  // The segment from iStart to iEnd, parameters 0 (iStart) to |iEnd - iStart|;
  // null when the two points coincide.
  static QORCurve* CreateLine(const QORMathPoint& iStart, const QORMathPoint& iEnd);
  // The circle of the centre and radius around the axis, parameters 0 to 2 pi
  // from iReference (made square to the axis); null for a null axis or radius.
  static QORCurve* CreateCircle(const QORMathPoint& iCentre, const QORMathVector& iAxis,
                                const QORMathVector& iReference, double iRadius);

  static constexpr const char* ClassName() { return "QORCurve"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  void GetLimits(QORCrvParam& oLow, QORCrvParam& oHigh) const;
  void GetLimits(QORCrvLimits& oLimits) const;
  HRESULT Eval(const QORCrvParam& iParam, QORMathPoint& oPoint) const;
  HRESULT Eval(const QORCrvParam& iParam, int iCode, QORMathPoint* oPoint, QORMathVector* oFirstDerivative,
               QORMathVector* oSecondDerivative = nullptr) const;
  bool IsClosed() const;
  virtual QORCurve* GetCurve();

  // The modeler's curve, for the geometric modeler's own sources.
  struct Native;
  const Native& GetNative() const { return *native_; }
  explicit QORCurve(std::unique_ptr<Native> iNative);
  ~QORCurve() override;

 private:
  std::unique_ptr<Native> native_;
};
