/*
 * Creates an object whose own interface finds the PLM object behind a linkable by passing the
 * question on to that linkable.
 */
#include "QORPLMLinkable.h"

#include <new>

#include "QORIPLMLinkable.h"

class QORPLMLinkable::LinkFacet : public QORFacet<QORIPLMLinkable, QORPLMLinkable> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPLMObject(QORILinkableObject* iLinkable, QORBaseUnknown** oPLMObject) override {
    if (!oPLMObject) return E_POINTER;
    *oPLMObject = nullptr;
    // The output is already null here, so this failure leaves no stale pointer.
    if (!iLinkable) return E_INVALIDARG;
    return iLinkable->GetLinkedPLMObject(oPLMObject);
  }
};

QORBaseUnknown* QORPLMLinkable::Create() { return new (std::nothrow) QORPLMLinkable(); }

HRESULT QORPLMLinkable::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIPLMLinkable) return ProvideFacet<LinkFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
