// The modeler's minimal-distance operators from a point. Made by
// QORWQZCreateDistanceMin (with a container, a configuration and a skill
// value, none of which changes the result); the caller releases them.
//
//   point-curve   SetLimits(limits) bounds the search (the curve's own limits
//                 by default); Run() finds the parameter of the curve's point
//                 nearest the point (the ends included); GetParam gives it
//                 (E_FAIL before a successful Run).
//
// Every operator made is counted by kind (QORWQZDistanceMinCount), reset by
// QORWQZResetDistanceMinCounts (in QORResetPlatform).
#pragma once

#include "QORBaseUnknown.h"
#include "QORBody.h"
#include "QORCrvLimits.h"
#include "QORCurve.h"
#include "QORMathPoint.h"
#include "QORSoftwareConfiguration.h"

enum class QORDistanceMinKind { PointCurve = 0, PointSurface = 1 };
int QORWQZDistanceMinCount(QORDistanceMinKind iKind);
void QORWQZCountDistanceMin(QORDistanceMinKind iKind);
void QORWQZResetDistanceMinCounts();

class QORDistanceMinPtCrv : public QORBaseUnknown {
 public:
  QORDistanceMinPtCrv(const QORMathPoint& iPoint, QORCurve* iCurve);
  ~QORDistanceMinPtCrv() override;
  static constexpr const char* ClassName() { return "QORDistanceMinPtCrv"; }
  const char* IsA() const override { return ClassName(); }

  void SetLimits(const QORCrvLimits& iLimits) { limits_ = iLimits; }
  HRESULT Run();
  HRESULT GetParam(QORCrvParam& oParam) const;

 private:
  QORMathPoint point_;
  QORCurve* curve_;
  QORCrvLimits limits_;
  bool done_ = false;
  QORCrvParam param_;
};

// Null for a null curve.
QORDistanceMinPtCrv* QORWQZCreateDistanceMin(QORGeoFactory* iContainer, QORSoftwareConfiguration* iConfiguration,
                                             const QORMathPoint& iPoint, QORCurve* iCurve, int iSkill);
