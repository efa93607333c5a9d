/*
 * Looks up the object tied to a view in a process-wide map that Tie maintains. Both sides reduce
 * the view to its identity first, so a tie made through one interface of a view is found through
 * another.
 */
#include "QORTPSViewService.h"

#include <map>
#include <new>

#include "QORITPSViewService.h"

namespace {
struct ServiceState {
  // The key is a bare address that does not keep the view alive, while the value holds a reference
  // to the tied object.
  std::map<const void*, QORBaseUnknown_var> tied;
  QORStandInCalls calls;
};
ServiceState& State() {
  static ServiceState state;
  return state;
}
// The reference is gone on return, so the result is fit for use as a key and not for
// dereferencing.
const void* IdentityOf(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return identity.get();
}
}  // namespace

class QORTPSViewService::ServiceFacet : public QORFacet<QORITPSViewService, QORTPSViewService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetViewObject(QORBaseUnknown* iView, QORBaseUnknown** oObject) override {
    State().calls.Record("QORITPSViewService", "GetViewObject", iView);
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    if (!iView) return E_INVALIDARG;
    auto found = State().tied.find(IdentityOf(iView));
    // A view without a tie is no error: S_FALSE with a null output.
    if (found == State().tied.end()) return S_FALSE;
    *oObject = QORBaseUnknown_var(found->second).Detach();
    return S_OK;
  }
};

QORTPSViewService::QORTPSViewService() : QORObject("QORTPSViewService") {}

QORBaseUnknown* QORTPSViewService::Create() { return new (std::nothrow) QORTPSViewService(); }

// Tying again replaces the earlier object, and a null object removes the tie.
void QORTPSViewService::Tie(QORBaseUnknown* iView, QORBaseUnknown* iObject) {
  const void* view = IdentityOf(iView);
  if (!view) return;
  if (iObject)
    State().tied[view] = iObject;
  else
    State().tied.erase(view);
}

void QORTPSViewService::Reset() { State() = ServiceState(); }

const QORStandInCalls& QORTPSViewService::Calls() { return State().calls; }

HRESULT QORTPSViewService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSViewService) return ProvideFacet<ServiceFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
