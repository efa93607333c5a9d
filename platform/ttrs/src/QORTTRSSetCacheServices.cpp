#include "QORTTRSSetCacheServices.h"

#include <new>

#include "QORObject.h"

namespace {
struct CacheState {
  bool flag = true;
  QORStandInCalls calls;
};
CacheState& State() {
  static CacheState state;
  return state;
}

class SetCacheObject : public QORObject {
 public:
  SetCacheObject() : QORObject("QORTTRSSetCacheMngtSinglServices") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_SetCacheService) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<SetCacheService, SetCacheObject> {
   public:
    using QORFacet::QORFacet;
    HRESULT GetUpdateFlag(bool* oFlag) override {
      State().calls.Record("SetCacheService", "GetUpdateFlag");
      if (!oFlag) return E_POINTER;
      *oFlag = State().flag;
      return S_OK;
    }
    HRESULT SetUpdateFlag(bool iFlag) override {
      State().calls.Record("SetCacheService", "SetUpdateFlag", iFlag);
      State().flag = iFlag;
      return S_OK;
    }
  };
};
}  // namespace

HRESULT CreateQORITTRSSetCacheMngtSinglServices(SetCacheService** oService) {
  if (!oService) return E_POINTER;
  *oService = nullptr;
  SetCacheObject* object = new (std::nothrow) SetCacheObject();
  if (!object) return E_OUTOFMEMORY;
  void* service = nullptr;
  const HRESULT result = object->QueryInterface(IID_SetCacheService, &service);
  object->Release();
  *oService = static_cast<SetCacheService*>(service);
  return SUCCEEDED(result) && service ? S_OK : E_OUTOFMEMORY;
}

void QORTTRSSetCacheServices::SetUpdateFlag(bool iFlag) { State().flag = iFlag; }
bool QORTTRSSetCacheServices::UpdateFlag() { return State().flag; }
const QORStandInCalls& QORTTRSSetCacheServices::Calls() { return State().calls; }
void QORTTRSSetCacheServices::Reset() { State() = CacheState(); }
