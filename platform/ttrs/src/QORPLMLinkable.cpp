// The platform's PLM link service, created by name as "QORPLMLinkable": it
// leads a linkable object of the model to its PLM object.
#include "QORComponentFactory.h"
#include "QORIPLMLinkable.h"
#include "QORObject.h"

class QORPLMLinkable : public QORObject {
 public:
  QORPLMLinkable() : QORObject("QORPLMLinkable") {}
  static QORBaseUnknown* Create() { return new (std::nothrow) QORPLMLinkable(); }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIPLMLinkable) return ProvideFacet<LinkFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class LinkFacet : public QORFacet<QORIPLMLinkable, QORPLMLinkable> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetPLMObject(QORILinkableObject* iLinkable, QORBaseUnknown** oPLMObject) override {
      if (!oPLMObject) return E_POINTER;
      *oPLMObject = nullptr;
      if (!iLinkable) return E_INVALIDARG;
      return iLinkable->GetLinkedPLMObject(oPLMObject);
    }
  };
};

namespace {
const bool registered = [] {
  QORComponentFactory::RegisterService("QORPLMLinkable", &QORPLMLinkable::Create);
  return true;
}();
}  // namespace
