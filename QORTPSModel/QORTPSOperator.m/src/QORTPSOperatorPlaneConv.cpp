/*
 * Tests the one trial plane given through SetPlane against an annotation, using the base's fit,
 * and then places the annotation in that plane. Init, the position, the direction and SetPlane
 * must all have succeeded before Compute runs, and GetFits answers only after it.
 */
#include "QORTPSOperatorPlaneConv.h"

#include "QORITPSOperatorPlaneConv.h"

QOR_DEFINE_CLASS(QORTPSOperatorPlaneConv, QORComponent, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSOperatorPlaneConv")
QOR_DEFINE_CREATION_BY_NAME(QORTPSOperatorPlaneConv)
QOR_DEFINE_TIE(QORITPSOperatorPlaneConv, QORTPSOperatorPlaneConv, QORTieNew)

QORTPSOperatorPlaneConv::QORTPSOperatorPlaneConv() { conversion_ = 1; }

HRESULT QORTPSOperatorPlaneConv::Init(QORITPS* iAnnotation) {
  return QORTPSOperatorAnnotPlaneBase::Init(iAnnotation, 1);
}

HRESULT QORTPSOperatorPlaneConv::SetPlane(const QORMathPlane* iPlane, int iPlaneType) {
  if (!iPlane) return E_FAIL;
  switch (iPlaneType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:
    case 16:
      break;
    default:
      return E_FAIL;
  }
  candidate_ = *iPlane;
  candidateViewCode_ = iPlaneType;
  // A new trial plane makes the last result stale, so GetFits fails until Compute has run again.
  planeSet_ = 1;
  computed_ = 0;
  return S_OK;
}

HRESULT QORTPSOperatorPlaneConv::Compute() {
  if (!initialised_ || !positionSet_ || !directionSet_ || !planeSet_ || caseCode_ == 0) return E_FAIL;
  // The inputs of this computation: the leader anchor starts from them.
  ResetLeaderAnchor();
  const QORMathPlane trial = candidate_;
  fits_ = FitCandidate(trial, candidateViewCode_);
  // Whatever the fit wrote (the plane of the general case), the result is
  // the trial plane.
  resultPlane_ = trial;
  PlaceInResultPlane();
  computed_ = 1;
  // A plane that does not fit still ends in S_OK; the verdict is in fits_ alone.
  return S_OK;
}

HRESULT QORTPSOperatorPlaneConv::GetFits(unsigned char* oFits) {
  if (!oFits || !computed_) return E_FAIL;
  *oFits = fits_;
  return S_OK;
}
