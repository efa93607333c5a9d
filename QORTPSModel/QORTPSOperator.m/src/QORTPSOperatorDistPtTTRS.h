// The point-to-surface-set distance operator: the component created by name
// ("QORTPSOperatorDistPtTTRS") that measures how far a point lies from the
// section of an annotation's surface set, cut by the annotation's plane (or,
// when that plane misses it, by the plane through the point perpendicular to
// it), and whether the annotation's plane cuts its surface set (see
// QORITPSOperatorDistPtTTRS). The clash operator (TPS component 5) cuts;
// the Z operator (TPS component 6) settles a plane parallel to a planar set.
#pragma once

#include "QORExtensionMacros.h"
#include "QORITPS.h"
#include "QORMathSetOfPoints.h"

class QORTPSOperatorDistPtTTRS : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORTPSOperatorDistPtTTRS)
 public:
  QORTPSOperatorDistPtTTRS() = default;
  ~QORTPSOperatorDistPtTTRS() override;
  QORTPSOperatorDistPtTTRS(const QORTPSOperatorDistPtTTRS&) = delete;
  QORTPSOperatorDistPtTTRS& operator=(const QORTPSOperatorDistPtTTRS&) = delete;

  HRESULT SetAnnotation(QORITPS* iAnnotation);
  // Leaves the result of the last Compute readable.
  HRESULT SetPoint(const double* iPoint);
  HRESULT Compute();
  HRESULT GetDistance(double* oDistance);
  // E_FAIL also when the last Compute found no section (no nearest point).
  HRESULT GetNearestPoint(double* oPoint);
  HRESULT IsCutByPlane(unsigned char* oCut);

 private:
  // The section of the annotation's surface set as segments (the caller
  // deletes the set); null when none can be had.
  QORMathSetOfPoints* SectionSegments();

  unsigned char annotationSet_ = 0;
  unsigned char pointSet_ = 0;
  unsigned char computed_ = 0;
  double distance_ = 0.0;
  double nearest_[3] = {0, 0, 0};
  QORITPS* annotation_ = nullptr;
  double point_[3] = {0, 0, 0};
  unsigned char found_ = 0;
};
