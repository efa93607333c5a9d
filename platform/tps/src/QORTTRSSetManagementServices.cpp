/*
 * Provides two service objects, one for set management and one for associativity, through creation
 * functions that can be made to fail. The set management answers come from shared tables of weak
 * references, filled by the static setters and looked up by object; the associativity service only
 * checks its argument. Operations that return a real answer are logged, the unimplemented ones are
 * not.
 */
#include "QORTTRSSetManagementServices.h"

#include <new>

#include "QORObject.h"
#include "QORPerObject.h"
#include "QORWeakRef.h"

namespace {

struct ServicesState {
  // Weak, so registering an answer does not keep it alive; the test or program that registers it
  // must do so.
  QORPerObject<QORWeakRef<QORBaseUnknown>> objectOfSet, secondObject;
  bool noSetManagement = false, noAssociativity = false;
  QORStandInCalls calls;
};
ServicesState& State() {
  static ServicesState state;
  return state;
}

// A missing entry and an entry whose object has died look the same to the caller: null and E_FAIL.
// Otherwise the reference gained by Lock passes to the caller, who must release it.
HRESULT HandFound(const QORWeakRef<QORBaseUnknown>* iFound, QORBaseUnknown** oObject) {
  *oObject = iFound ? iFound->Lock().Detach() : nullptr;
  return *oObject ? S_OK : E_FAIL;
}

class SetManagementService : public QORObject {
 public:
  SetManagementService() : QORObject("QORTTRSSetManagementServices") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITTRSSetManagementServices) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORITTRSSetManagementServices, SetManagementService> {
   public:
    using QORFacet::QORFacet;
    HRESULT Operation16(QORBaseUnknown* iObject, int iMode, QORBaseUnknown** oFirst, QORBaseUnknown** oSecond,
                        int iFlag) override {
      // The log stores the object's identity, so calls through different interfaces of one object
      // compare equal.
      State().calls.Record("QORITTRSSetManagementServices", "Operation16", QORIdentityOf(iObject), iMode, iFlag);
      if (!oFirst || !oSecond) return E_POINTER;
      *oSecond = nullptr;
      // The registered object comes out through oFirst; oSecond is null on success as well.
      // Neither iMode nor iFlag affects the answer, they are only logged.
      return HandFound(State().secondObject.Find(iObject), oFirst);
    }
    HRESULT Operation17() override { return E_NOTIMPL; }
    HRESULT Operation18(QORBaseUnknown* iSet, QORBaseUnknown** oObject) override {
      State().calls.Record("QORITTRSSetManagementServices", "Operation18", QORIdentityOf(iSet));
      if (!oObject) return E_POINTER;
      return HandFound(State().objectOfSet.Find(iSet), oObject);
    }
  };
};

class AssociativityService : public QORObject {
 public:
  AssociativityService() : QORObject("QORRGEAssociativityServices") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORIRGEAssociativityServices) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORIRGEAssociativityServices, AssociativityService> {
   public:
    using QORFacet::QORFacet;
    HRESULT Operation16() override { return E_NOTIMPL; }
    HRESULT Operation17() override { return E_NOTIMPL; }
    HRESULT Operation18(const QORBaseUnknown_var& iObject) override {
      State().calls.Record("QORIRGEAssociativityServices", "Operation18", QORIdentityOf(iObject.get()));
      // Any object is accepted, registered or not; only null is refused.
      return iObject ? S_OK : E_INVALIDARG;
    }
  };
};

// Shared by both creation functions. The output is null on every failure before the query, so
// E_FAIL for a service switched off and E_OUTOFMEMORY both leave nothing to release.
template <class Service, class Itf>
HRESULT Create(bool iUnavailable, const QORIID& iid, Itf** oServices) {
  if (!oServices) return E_POINTER;
  *oServices = nullptr;
  if (iUnavailable) return E_FAIL;
  Service* service = new (std::nothrow) Service();
  if (!service) return E_OUTOFMEMORY;
  const HRESULT result = service->QueryInterface(iid, reinterpret_cast<void**>(oServices));
  // Gives up the reference from new, leaving the one obtained by QueryInterface as the caller's.
  // Had the query failed, this would delete the service.
  service->Release();
  return result;
}

}  // namespace

HRESULT CreateQORITTRSSetManagementServices(QORITTRSSetManagementServices** oServices) {
  // The flag is read at each creation, so services already handed out keep working after
  // SetUnavailable.
  return Create<SetManagementService>(State().noSetManagement, IID_QORITTRSSetManagementServices, oServices);
}

HRESULT CreateQORIRGEAssociativityServices(QORIRGEAssociativityServices** oServices) {
  return Create<AssociativityService>(State().noAssociativity, IID_QORIRGEAssociativityServices, oServices);
}

void QORTTRSSetManagementServicesStandIn::SetObjectOfSet(QORBaseUnknown* iSet, QORBaseUnknown* iObject) {
  State().objectOfSet.Set(iSet, QORWeakRef<QORBaseUnknown>(iObject));
}

void QORTTRSSetManagementServicesStandIn::SetSecondObject(QORBaseUnknown* iObject, QORBaseUnknown* iSecond) {
  State().secondObject.Set(iObject, QORWeakRef<QORBaseUnknown>(iSecond));
}

// Sets both flags together; a call meant to change one must repeat the current value of the other.
void QORTTRSSetManagementServicesStandIn::SetUnavailable(bool iSetManagement, bool iAssociativity) {
  State().noSetManagement = iSetManagement;
  State().noAssociativity = iAssociativity;
}

const QORStandInCalls& QORTTRSSetManagementServicesStandIn::Calls() { return State().calls; }

// Makes both services available again as well as forgetting the registered objects and the log.
void QORTTRSSetManagementServicesStandIn::Reset() {
  State().objectOfSet.Clear();
  State().secondObject.Clear();
  State().noSetManagement = State().noAssociativity = false;
  State().calls.Clear();
}
