#include "QORZEKSetKindService.h"

#include <new>

#include "QORPerObject.h"
#include "QORWeakRef.h"

namespace {
struct ServiceState {
  QORPerObject<int> kinds;
  QORPerObject<QORWeakRef<QORBaseUnknown>> subscriptions;
  bool unavailable = false;
  QORStandInCalls calls;
};
ServiceState& State() {
  static ServiceState state;
  return state;
}
}  // namespace

class QORZEKSetKindService::ServiceFacet : public QORFacet<QORIZEKSetKindServices, QORZEKSetKindService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSetKind(QORBaseUnknown* iSet, int* oKind) override {
    State().calls.Record("QORIZEKSetKindServices", "GetSetKind", QORIdentityOf(iSet));
    if (!oKind) return E_POINTER;
    if (!iSet) return E_INVALIDARG;
    const int* kind = State().kinds.Find(iSet);
    if (!kind) return E_FAIL;
    *oKind = *kind;
    return S_OK;
  }
  HRESULT Operation17(QORBaseUnknown* iSet) override {
    State().calls.Record("QORIZEKSetKindServices", "Operation17", QORIdentityOf(iSet));
    return E_NOTIMPL;
  }
  HRESULT GetSubscriptionObject(QORBaseUnknown* iSet, QORBaseUnknown** oObject) override {
    State().calls.Record("QORIZEKSetKindServices", "GetSubscriptionObject", QORIdentityOf(iSet));
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    if (!iSet) return E_INVALIDARG;
    const QORWeakRef<QORBaseUnknown>* object = State().subscriptions.Find(iSet);
    QORBaseUnknown_var target = object ? object->Lock() : QORBaseUnknown_var();
    if (!target) return E_FAIL;
    *oObject = target.Detach();
    return S_OK;
  }
};

QORZEKSetKindService::QORZEKSetKindService() : QORObject("QORZEKSetKindService") {}

QORBaseUnknown* QORZEKSetKindService::Create() {
  if (State().unavailable) return nullptr;
  return new (std::nothrow) QORZEKSetKindService();
}

void QORZEKSetKindService::SetKindOf(QORBaseUnknown* iSet, int iKind) { State().kinds.Set(iSet, iKind); }

void QORZEKSetKindService::SetSubscriptionOf(QORBaseUnknown* iSet, QORBaseUnknown* iObject) {
  State().subscriptions.Set(iSet, QORWeakRef<QORBaseUnknown>(iObject));
}

void QORZEKSetKindService::SetUnavailable(bool iUnavailable) { State().unavailable = iUnavailable; }

const QORStandInCalls& QORZEKSetKindService::Calls() { return State().calls; }

void QORZEKSetKindService::Reset() {
  State().kinds.Clear();
  State().subscriptions.Clear();
  State().unavailable = false;
  State().calls.Clear();
}

HRESULT QORZEKSetKindService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKSetKindServices) return ProvideFacet<ServiceFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
