/*
 * Serves an update flag and a mode through SetCacheService. Each request creates a new object, but
 * the objects keep nothing themselves: they read and write one static state, so a value set
 * through one is seen by the others and by the static functions. Calls through the interface are
 * logged, while the static functions change the state without a trace in the log.
 */
#include "QORTTRSSetCacheServices.h"

#include <new>

#include "QORObject.h"

namespace {
// These initial values are also what Reset restores, so a new field needs its default here.
struct CacheState {
  bool flag = true;
  int mode = 1;
  bool unavailable = false;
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
      // Logged before the pointer check, so a refused call is recorded too.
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
    HRESULT GetMode(int* oMode) override {
      State().calls.Record("SetCacheService", "GetMode");
      if (!oMode) return E_POINTER;
      *oMode = State().mode;
      return S_OK;
    }
    HRESULT SetMode(int iMode) override {
      State().calls.Record("SetCacheService", "SetMode", iMode);
      State().mode = iMode;
      return S_OK;
    }
  };
};
}  // namespace

HRESULT CreateQORITTRSSetCacheMngtSinglServices(SetCacheService** oService) {
  if (!oService) return E_POINTER;
  *oService = nullptr;
  // Being unavailable stops only new requests; services already handed out go on working.
  if (State().unavailable) return E_FAIL;
  SetCacheObject* object = new (std::nothrow) SetCacheObject();
  if (!object) return E_OUTOFMEMORY;
  void* service = nullptr;
  const HRESULT result = object->QueryInterface(IID_SetCacheService, &service);
  // The caller's reference comes from the query, so the creation reference is dropped. After a
  // failed query this destroys the object and service stays null.
  object->Release();
  *oService = static_cast<SetCacheService*>(service);
  // Any failure of the query is reported as E_OUTOFMEMORY, whatever its own status was.
  return SUCCEEDED(result) && service ? S_OK : E_OUTOFMEMORY;
}

void QORTTRSSetCacheServices::SetUpdateFlag(bool iFlag) { State().flag = iFlag; }
bool QORTTRSSetCacheServices::UpdateFlag() { return State().flag; }
void QORTTRSSetCacheServices::SetMode(int iMode) { State().mode = iMode; }
int QORTTRSSetCacheServices::Mode() { return State().mode; }
void QORTTRSSetCacheServices::SetUnavailable(bool iUnavailable) { State().unavailable = iUnavailable; }
const QORStandInCalls& QORTTRSSetCacheServices::Calls() { return State().calls; }
// Assigning a fresh state also empties the call log and makes the service available again.
void QORTTRSSetCacheServices::Reset() { State() = CacheState(); }
