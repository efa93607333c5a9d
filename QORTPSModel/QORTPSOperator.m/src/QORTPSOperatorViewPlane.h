// The view-plane operator: the component the host creates by name
// ("QORTPSOperatorViewPlane") to turn the plane of a view into a plane whose
// two in-plane directions are orthonormal, the normal facing against the
// first view direction and the second direction the in-plane axis nearest
// the second view direction (see QORITPSOperatorViewPlane).
#pragma once

#include "QORExtensionMacros.h"
#include "QORTPSOperatorAnnotPlaneBase.h"

class QORTPSOperatorViewPlane : public QORTPSOperatorAnnotPlaneBase {
  QOR_DECLARE_CLASS(QORTPSOperatorViewPlane)
 public:
  QORTPSOperatorViewPlane() = default;
  ~QORTPSOperatorViewPlane() override = default;

  HRESULT SetPlane(const QORMathPlane* iPlane);
  // The base keeps the two directions; a refused pair leaves the directions
  // given before in force. The result is to be computed again in every case.
  HRESULT SetViewDirections(const QORMathVector* iFirst, const QORMathVector* iSecond);
  // The input plane's origin with the directions the base's orientation gives.
  HRESULT Compute() override;
  // A new copy of the result plane, which the caller deletes.
  HRESULT GetPlane(QORMathPlane** oPlane);

 private:
  QORMathPlane inputPlane_;
  QORMathPlane orientedPlane_;
  unsigned char planeGiven_ = 0;
  unsigned char directionsGiven_ = 0;
};
