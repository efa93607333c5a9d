/*
 * Samples a curve over a parameter range into points whose chords respect a sag and a turning
 * angle. The factory admits positive limits only; Tessellate works on the ordered range, then
 * restores the caller's direction.
 */
#include "QORCurveTessellator.h"

#include <GCPnts_TangentialDeflection.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <new>

#include "QORGeomNative.h"

HRESULT QORCurveTessellator::Tessellate(const QORCurve* iCurve, const QORCrvParam& iLow, const QORCrvParam& iHigh,
                                        std::vector<QORMathPoint>& oPoints) const {
  oPoints.clear();
  if (!iCurve) return E_INVALIDARG;
  const double low = iLow.GetValue();
  const double high = iHigh.GetValue();
  try {
    GeomAdaptor_Curve adaptor(iCurve->GetNative().curve, std::min(low, high), std::max(low, high));
    GCPnts_TangentialDeflection points(adaptor, angle_, sag_);
    for (int i = 1; i <= points.NbPoints(); ++i) oPoints.push_back(QORFromPnt(points.Value(i)));
  } catch (const Standard_Failure&) {
    oPoints.clear();
    return E_FAIL;
  }
  if (oPoints.empty()) return E_FAIL;
  // Sampling ran upward, so low 5 and high 2 gave points from 2 to 5; reversing puts the point at
  // iLow first.
  if (high < low) std::reverse(oPoints.begin(), oPoints.end());
  return S_OK;
}

QORCurveTessellator* QORWQZCreateCurveTessellator(double iSag, double iAngle) {
  if (!(iSag > 0.0) || !(iAngle > 0.0)) return nullptr;
  return new (std::nothrow) QORCurveTessellator(iSag, iAngle);
}
