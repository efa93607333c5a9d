/*
 * Answers SetStateService requests from one process-wide state, so the instances share the same
 * preset test answers and the same call log. Requests arrive through the facet that
 * QueryOwnInterface hands out, while the static methods set the answers, expose the log and clear
 * it. Because the state outlives any single object, answers set by one user stay in force until
 * they are set again or Reset runs.
 */
#include "QORTPSSetStateService.h"

#include <new>

namespace {
struct ServiceState {
  bool testSet = false;
  bool testSetInEditor = false;
  QORStandInCalls calls;
};
// Built on first use, so a call made during static initialisation elsewhere still finds a
// constructed state.
ServiceState& State() {
  static ServiceState state;
  return state;
}
}  // namespace

class QORTPSSetStateService::ServiceFacet : public QORFacet<SetStateService, QORTPSSetStateService> {
 public:
  using QORFacet::QORFacet;
  HRESULT SetCode(QORBaseUnknown* iSet, int iCode) override {
    // Logged before the argument check, so a null set leaves an entry even though the caller gets
    // E_INVALIDARG.
    State().calls.Record("SetStateService", "SetCode", QORIdentityOf(iSet), iCode);
    return iSet ? S_OK : E_INVALIDARG;
  }
  HRESULT Signal(QORBaseUnknown* iSet, bool iOn) override {
    State().calls.Record("SetStateService", "Signal", QORIdentityOf(iSet), iOn);
    return iSet ? S_OK : E_INVALIDARG;
  }
  HRESULT SetCodePair(QORBaseUnknown* iSet, int iFirst, int iSecond) override {
    State().calls.Record("SetStateService", "SetCodePair", QORIdentityOf(iSet), iFirst, iSecond);
    return iSet ? S_OK : E_INVALIDARG;
  }
  HRESULT TestSet(QORBaseUnknown* iSet, bool* oResult) override {
    State().calls.Record("SetStateService", "TestSet", QORIdentityOf(iSet));
    // With both pointers null the answer is E_POINTER, and on either error the output is left
    // untouched.
    if (!oResult) return E_POINTER;
    if (!iSet) return E_INVALIDARG;
    *oResult = State().testSet;
    return S_OK;
  }
  HRESULT TestSetInEditor(QORBaseUnknown* iSet, QORBaseUnknown* iEditor, bool* oResult) override {
    State().calls.Record("SetStateService", "TestSetInEditor", QORIdentityOf(iSet), QORIdentityOf(iEditor));
    if (!oResult) return E_POINTER;
    if (!iSet) return E_INVALIDARG;
    *oResult = State().testSetInEditor;
    return S_OK;
  }
};

QORTPSSetStateService::QORTPSSetStateService() : QORObject("QORTPSSetStateService") {}

QORBaseUnknown* QORTPSSetStateService::Create() { return new (std::nothrow) QORTPSSetStateService(); }

void QORTPSSetStateService::SetTests(bool iTestSet, bool iTestSetInEditor) {
  State().testSet = iTestSet;
  State().testSetInEditor = iTestSetInEditor;
}

const QORStandInCalls& QORTPSSetStateService::Calls() { return State().calls; }

void QORTPSSetStateService::ClearCalls() { State().calls.Clear(); }

// Resets both answers along with the log, whereas ClearCalls keeps the answers.
void QORTPSSetStateService::Reset() { State() = ServiceState(); }

HRESULT QORTPSSetStateService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_SetStateService) return ProvideFacet<ServiceFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
