// The modeler's point-surface minimal distance (QORWQZCreateDistanceMin on a
// surface; the caller releases it). Counted as QORDistanceMinKind::PointSurface.
//
//   SetLimits(limits)  the parameter box searched (the surface's own box by
//                      default).
//   Run()              the parameters of the surface's point nearest to the
//                      point: the foot on the unbounded surface (the side
//                      of the surface the point lies on; any for a point on
//                      the axis or at the centre), each parameter then
//                      brought into the limits (angles by whole turns first).
//   GetParam(param)    those parameters; E_FAIL before a Run.
#pragma once

#include "QORMathPoint2D.h"
#include "QORSurLimits.h"
#include "QORSurface.h"
#include "QORWQZDistanceMin.h"

class QORDistanceMinPtSur : public QORBaseUnknown {
 public:
  QORDistanceMinPtSur(const QORMathPoint& iPoint, QORSurface* iSurface);
  ~QORDistanceMinPtSur() override;
  static constexpr const char* ClassName() { return "QORDistanceMinPtSur"; }
  const char* IsA() const override { return ClassName(); }

  void SetLimits(const QORSurLimits& iLimits) { limits_ = iLimits; }
  HRESULT Run();
  HRESULT GetParam(QORMathPoint2D& oParam) const;

 private:
  QORMathPoint point_;
  QORSurface* surface_;
  QORSurLimits limits_;
  bool done_ = false;
  QORMathPoint2D param_;
};

// The surface's own limits (its parameter box).
void QORGetSurLimits(const QORSurface& iSurface, QORSurLimits& oLimits);

// Null for a null surface. The argument after the surface is reserved (0).
QORDistanceMinPtSur* QORWQZCreateDistanceMin(QORGeoFactory* iContainer, QORSoftwareConfiguration* iConfiguration,
                                             const QORMathPoint& iPoint, QORSurface* iSurface, int iReserved,
                                             int iSkill);
