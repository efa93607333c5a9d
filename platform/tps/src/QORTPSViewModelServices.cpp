/*
 * Returns capture kinds and view planes that were registered per object through static setters.
 * The state is shared by the whole process, so the setters need no instance, and ServicesFacet
 * only records each call and looks up the matching table.
 */
#include "QORTPSViewModelServices.h"

#include <new>

#include "QORITPSViewModelServices.h"
#include "QORPerObject.h"

namespace {
struct ViewModelState {
  QORPerObject<int> kinds;
  QORPerObject<QORMathPlane> planes;
  bool unavailable = false;
  QORStandInCalls calls;
};
ViewModelState& State() {
  // Kept on the heap without a delete, so it remains usable while other statics are destroyed at
  // exit.
  static auto* const state = new ViewModelState();
  return *state;
}
}  // namespace

class QORTPSViewModelServices::ServicesFacet : public QORFacet<QORITPSViewModelServices, QORTPSViewModelServices> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetCaptureKind(QORBaseUnknown* iCapture, int* oKind) override {
    State().calls.Record("QORITPSViewModelServices", "GetCaptureKind", iCapture);
    if (!oKind) return E_POINTER;
    const int* kind = State().kinds.Find(iCapture);
    // An unregistered capture fails and leaves the caller's value untouched.
    if (!kind) return E_FAIL;
    *oKind = *kind;
    return S_OK;
  }
  HRESULT ComputeViewPlaneFromTTRS(QORITTRS* iTTRS, QORMathPlane& oPlane) override {
    State().calls.Record("QORITPSViewModelServices", "ComputeViewPlaneFromTTRS", iTTRS);
    const QORMathPlane* plane = State().planes.Find(iTTRS);
    if (!plane) return E_FAIL;
    // The plane is copied into the caller's object; on the failure path above it keeps its former
    // value.
    oPlane = *plane;
    return S_OK;
  }
};

QORTPSViewModelServices::QORTPSViewModelServices() : QORObject(Name) {}

QORBaseUnknown* QORTPSViewModelServices::Create() {
  // The flag is read at creation only: objects made earlier go on answering after
  // SetUnavailable(true).
  if (State().unavailable) return nullptr;
  return new (std::nothrow) QORTPSViewModelServices();
}

void QORTPSViewModelServices::SetCaptureKind(QORBaseUnknown* iCapture, int iKind) { State().kinds.Set(iCapture, iKind); }
void QORTPSViewModelServices::SetViewPlane(QORBaseUnknown* iTTRS, const QORMathPlane& iPlane) {
  State().planes.Set(iTTRS, iPlane);
}
void QORTPSViewModelServices::SetUnavailable(bool iUnavailable) { State().unavailable = iUnavailable; }
const QORStandInCalls& QORTPSViewModelServices::Calls() { return State().calls; }
void QORTPSViewModelServices::Reset() {
  State().kinds.Clear();
  State().planes.Clear();
  State().unavailable = false;
  State().calls.Clear();
}

HRESULT QORTPSViewModelServices::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSViewModelServices) return ProvideFacet<ServicesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
