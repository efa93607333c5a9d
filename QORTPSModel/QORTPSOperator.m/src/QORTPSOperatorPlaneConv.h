// The plane-conversion operator: the component created by name
// ("QORTPSOperatorPlaneConv") or as TPS component 7 to test whether an
// annotation's geometry fits a plane the caller proposes (the trial plane
// and its plane type), and to give the offset between them and the
// annotation's position and direction in the plane's 2D frame (see
// QORITPSOperatorPlaneConv). It is the annotation-plane operator without the
// search among views: the base's fit runs on the trial plane alone.
#pragma once

#include "QORExtensionMacros.h"
#include "QORTPSOperatorAnnotPlaneBase.h"

class QORTPSOperatorPlaneConv : public QORTPSOperatorAnnotPlaneBase {
  QOR_DECLARE_CLASS(QORTPSOperatorPlaneConv)
 public:
  // The conversion flag of the base is set: the fit of a parallel line also
  // accepts a basic dimension's line.
  QORTPSOperatorPlaneConv();
  ~QORTPSOperatorPlaneConv() override = default;

  // The base's Init, offsets measured from the plane of the view that holds
  // the annotation (the trial plane when it has none).
  HRESULT Init(QORITPS* iAnnotation);
  // The trial plane and its type: types 1 to 6, 9, 10 and 16 are kept, any
  // other is refused and leaves the trial plane given before.
  HRESULT SetPlane(const QORMathPlane* iPlane, int iPlaneType);
  HRESULT Compute() override;
  HRESULT GetFits(unsigned char* oFits);

  const QORMathPlane& TrialPlane() const { return candidate_; }
  int PlaneType() const { return candidateViewCode_; }

 private:
  unsigned char planeSet_ = 0;
  unsigned char fits_ = 0;
};
