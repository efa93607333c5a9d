// The modeler's projection of a point onto a surface
// (QORWQZCreateProjection: null for a null factory, point or surface; the
// caller releases it). Run finds every orthogonal projection of the point on
// the unbounded surface (the parameters the modeler gives, in its order; a
// periodic parameter within the turn the modeler chooses); a projection
// along a direction is not modelled (Run fails). The solutions are read by
// index from 0. The configuration and the skill value are kept as given.
// Every operator made is counted (CreatedCount).
#pragma once

#include <vector>

#include "QORBody.h"
#include "QORMathVector.h"
#include "QORPoint.h"
#include "QORSoftwareConfiguration.h"
#include "QORSurLimits.h"
#include "QORSurface.h"

class QORProjectionPtSur : public QORBaseUnknown {
 public:
  QORProjectionPtSur(QORPoint* iPoint, QORSurface* iSurface, bool iAlongDirection, int iSkill);
  ~QORProjectionPtSur() override;
  QORProjectionPtSur(const QORProjectionPtSur&) = delete;
  QORProjectionPtSur& operator=(const QORProjectionPtSur&) = delete;

  HRESULT Run();
  int GetNumberOfSolutions() const { return static_cast<int>(solutions_.size()); }
  HRESULT GetParam(int iIndex, QORSurParam& oParam) const;
  int GetSkill() const { return skill_; }

  static int CreatedCount();
  static void ResetCreatedCount();

 private:
  QORPoint* point_;      // one reference held
  QORSurface* surface_;  // one reference held
  bool alongDirection_;
  int skill_;
  std::vector<QORSurParam> solutions_;
};

QORProjectionPtSur* QORWQZCreateProjection(QORGeoFactory* iFactory, QORSoftwareConfiguration* iConfiguration,
                                           QORPoint* iPoint, QORSurface* iSurface, const QORMathVector* iDirection,
                                           int iSkill);
