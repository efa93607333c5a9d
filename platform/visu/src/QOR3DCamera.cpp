/*
 * Serves a stored sight and up direction through a QORI3DCamera facet, which QueryOwnInterface
 * provides on request; other interface ids go on to QORObject. Both getters count their calls in
 * the camera's answers_.
 */
#include "QOR3DCamera.h"

class QOR3DCamera::CameraFacet : public QORFacet<QORI3DCamera, QOR3DCamera> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSightDirection(QORMathVector& oSight) override {
    ++owner().answers_;
    oSight = owner().sight_;
    return S_OK;
  }
  HRESULT GetUpDirection(QORMathVector& oUp) override {
    ++owner().answers_;
    oUp = owner().up_;
    return S_OK;
  }
};

// By default the sight runs along negative z, with y up.
QOR3DCamera::QOR3DCamera() : QOR3DCamera(QORMathVector(0, 0, -1), QORMathVector(0, 1, 0)) {}

QOR3DCamera::QOR3DCamera(const QORMathVector& iSight, const QORMathVector& iUp)
    : QORObject("QOR3DCamera"), sight_(iSight), up_(iUp) {}

HRESULT QOR3DCamera::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORI3DCamera) return ProvideFacet<CameraFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
