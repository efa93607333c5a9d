/*
 * Turns a view's plane into one oriented by two view directions. The plane and an accepted pair of
 * directions must both be set before Compute, and setting either cancels the earlier result, so
 * GetPlane refuses until Compute has run again.
 */
#include "QORTPSOperatorViewPlane.h"

#include <new>

#include "QORITPSOperatorViewPlane.h"

QOR_DEFINE_CLASS(QORTPSOperatorViewPlane, QORComponent, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSOperatorViewPlane")
QOR_DEFINE_CREATION_BY_NAME(QORTPSOperatorViewPlane)
QOR_DEFINE_TIE(QORITPSOperatorViewPlane, QORTPSOperatorViewPlane, QORTieNew)

HRESULT QORTPSOperatorViewPlane::SetPlane(const QORMathPlane* iPlane) {
  if (!iPlane) return E_FAIL;
  inputPlane_ = *iPlane;
  planeGiven_ = 1;
  computed_ = 0;
  return S_OK;
}

HRESULT QORTPSOperatorViewPlane::SetViewDirections(const QORMathVector* iFirst, const QORMathVector* iSecond) {
  HRESULT result = E_FAIL;
  if (iFirst && iSecond) {
    double first[3];
    double second[3];
    iFirst->GetCoord(first);
    iSecond->GetCoord(second);
    result = QORTPSOperatorAnnotPlaneBase::SetViewDirections(first, second);
    if (SUCCEEDED(result)) directionsGiven_ = 1;
  }
  computed_ = 0;
  return result;
}

HRESULT QORTPSOperatorViewPlane::Compute() {
  if (!planeGiven_ || !directionsGiven_) return E_FAIL;
  // The orientation works on a copy, so inputPlane_ stays as given and a later Compute with new
  // directions starts from the input, not from a plane already turned.
  orientedPlane_ = inputPlane_;
  OrientPlane(orientedPlane_);
  computed_ = 1;
  return S_OK;
}

HRESULT QORTPSOperatorViewPlane::GetPlane(QORMathPlane** oPlane) {
  if (!oPlane || !computed_) return E_FAIL;
  *oPlane = new (std::nothrow) QORMathPlane(orientedPlane_);
  return *oPlane ? S_OK : E_FAIL;
}
