// The intersection of a curve with a plane surface, made in a geometric
// factory (QORPGMCreateIntersection: null for a null factory, curve or
// surface). Run computes the crossings of the curve within its limits
// (E_FAIL when the modeler fails); the solutions are read by index from 0:
// their parameters on the plane surface, in the modeler's order. The skill
// value is kept as given. Every operator made is counted (CreatedCount).
#pragma once

#include <vector>

#include "QORBody.h"
#include "QORCurve.h"
#include "QORMathPoint2D.h"
#include "QORPlaneSurface.h"

class QORIntersectionCrvSur : public QORBaseUnknown {
 public:
  QORIntersectionCrvSur(QORCurve* iCurve, QORPlaneSurface* iSurface, int iSkill);
  ~QORIntersectionCrvSur() override;
  QORIntersectionCrvSur(const QORIntersectionCrvSur&) = delete;
  QORIntersectionCrvSur& operator=(const QORIntersectionCrvSur&) = delete;

  HRESULT Run();
  int GetNumberOfSolutions() const { return static_cast<int>(solutions_.size()); }
  HRESULT GetSurfaceParam(int iIndex, QORMathPoint2D& oParam) const;
  int GetSkill() const { return skill_; }

  static int CreatedCount();
  static void ResetCreatedCount();

 private:
  QORCurve* curve_;           // one reference held
  QORPlaneSurface* surface_;  // one reference held
  int skill_;
  std::vector<QORMathPoint2D> solutions_;
};

QORIntersectionCrvSur* QORPGMCreateIntersection(QORGeoFactory* iFactory, QORCurve* iCurve, QORPlaneSurface* iSurface,
                                                int iSkill);
