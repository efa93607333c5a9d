#include "QORMovableObject.h"

#include "QORIMovable.h"

class QORMovableObject::MovableFacet : public QORFacet<QORIMovable, QORMovableObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetAbsPosition(QORMathTransformation* oTransformation) override {
    owner().calls_.Record("QORIMovable", "GetAbsPosition");
    if (!oTransformation) return E_POINTER;
    if (FAILED(owner().result_)) return owner().result_;
    *oTransformation = owner().position_;
    return S_OK;
  }
};

HRESULT QORMovableObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIMovable) return ProvideFacet<MovableFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
