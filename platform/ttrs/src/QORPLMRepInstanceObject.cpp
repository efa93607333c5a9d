#include "QORPLMRepInstanceObject.h"

#include "QORIPLMNavRepReference.h"

class QORPLMRepInstanceObject::InstanceFacet : public QORFacet<QORIPLMNavRepInstance, QORPLMRepInstanceObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetReference(QORIPLMNavRepReference** oReference) override {
    if (!oReference) return E_POINTER;
    *oReference = nullptr;
    QORBaseUnknown* reference = owner().Reference();
    if (!reference) return E_FAIL;
    return reference->QueryInterface(IID_QORIPLMNavRepReference, reinterpret_cast<void**>(oReference));
  }
};

QORPLMRepInstanceObject::QORPLMRepInstanceObject() : QORObject("QORPLMRepInstance") {}

HRESULT QORPLMRepInstanceObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIPLMNavRepInstance) return ProvideFacet<InstanceFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
