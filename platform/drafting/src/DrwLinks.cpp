// The specification-object face of the drafting links: the father a test
// gave the link.
#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORISpecObject.h"
#include "QORSpecObjectData.h"

namespace {
// One template serves both link classes: all it asks of Link itself is Father(), and the rest is
// fixed answers or a lookup by object.
template <class Link>
class LinkSpecObjectFacet : public QORFacet<QORISpecObject, Link> {
 public:
  using QORFacet<QORISpecObject, Link>::QORFacet;
  HRESULT GetContainer(QORBaseUnknown** oContainer) override {
    // Having no container is a success with null, so callers must test the pointer as well as the
    // HRESULT.
    if (!oContainer) return E_POINTER;
    *oContainer = nullptr;
    return S_OK;
  }
  // Nothing is stored, so IsUpToDate still answers 1 after a call with 0.
  HRESULT SetUpToDate(int) override { return S_OK; }
  HRESULT Update(QORBaseUnknown*) override { return S_OK; }
  HRESULT GetFather(QORBaseUnknown** oFather) override {
    if (!oFather) return E_POINTER;
    *oFather = this->owner().Father();
    // The caller gets a reference of its own to release; a link without a father gives null and
    // S_OK.
    if (*oFather) (*oFather)->AddRef();
    return S_OK;
  }
  HRESULT IsUpToDate(int* oUpToDate) override { return QORHandOutValue(1, oUpToDate); }
  HRESULT GetStampForView(int* oStamp) override { return QORHandOutValue(0, oStamp); }
  // The lookup key is the link, not this facet, so types must be added to the link object.
  bool IsOfType(const char* iType) override { return QORSpecObjectData::IsOfType(&this->owner(), iType); }
  int GetTimeStamp() override { return QORSpecObjectData::TimeStamp(&this->owner()); }
};
}  // namespace

HRESULT DrwLinkA::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORISpecObject) return ProvideFacet<LinkSpecObjectFacet<DrwLinkA>>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}

HRESULT DrwLinkB::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORISpecObject) return ProvideFacet<LinkSpecObjectFacet<DrwLinkB>>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
