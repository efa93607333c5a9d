/*
 * Answers requirement checks from a table of failed rules prepared per requirement, and logs the
 * pair of objects in each check. The table, the log and the availability switch are shared by all
 * instances, so SetFailedRules affects services already created, and Reset is needed to separate
 * one use from the next.
 */
#include "QORTPSGeometricalReqServices.h"

#include <new>

#include "QORIZEKTPSGeometricalRequirement.h"
#include "QORPerObject.h"

namespace {
struct RequirementState {
  QORPerObject<QORListValQORString> failed;
  bool unavailable = false;
  std::vector<QORTPSGeometricalReqServices::Check> checks;
};
RequirementState& State() {
  // Allocated once and not deleted, so the state remains usable while other static objects are
  // being destroyed at exit.
  static auto* const state = new RequirementState();
  return *state;
}
}  // namespace

class QORTPSGeometricalReqServices::ServicesFacet
    : public QORFacet<QORITPSGeometricalReqServices, QORTPSGeometricalReqServices> {
 public:
  using QORFacet::QORFacet;
  HRESULT CheckGeometricalRequirement(QORITPS* iAnnotation, QORBaseUnknown* iRequirement,
                                      QORListValQORString& ioFailed) override {
    // Logged before validation, so checks with a null argument are listed too.
    State().checks.push_back({QORPerObject<int>::Identity(iAnnotation), QORPerObject<int>::Identity(iRequirement)});
    if (!iAnnotation || !iRequirement) return E_INVALIDARG;
    // Rules are appended to what ioFailed already holds. S_OK means only that the check ran; the
    // list tells whether rules failed.
    if (const QORListValQORString* failed = State().failed.Find(iRequirement))
      for (const QORString& rule : *failed) ioFailed.Append(rule);
    return S_OK;
  }
};

QORTPSGeometricalReqServices::QORTPSGeometricalReqServices() : QORObject(Name) {}

QORBaseUnknown* QORTPSGeometricalReqServices::Create() {
  // Callers see the same null as for a failed allocation.
  if (State().unavailable) return nullptr;
  return new (std::nothrow) QORTPSGeometricalReqServices();
}

void QORTPSGeometricalReqServices::SetFailedRules(QORBaseUnknown* iRequirement, const QORListValQORString& iFailed) {
  State().failed.Set(iRequirement, iFailed);
}
void QORTPSGeometricalReqServices::SetUnavailable(bool iUnavailable) { State().unavailable = iUnavailable; }
std::vector<QORTPSGeometricalReqServices::Check> QORTPSGeometricalReqServices::Checks() { return State().checks; }
void QORTPSGeometricalReqServices::Reset() {
  State().failed.Clear();
  State().unavailable = false;
  State().checks.clear();
}

HRESULT QORTPSGeometricalReqServices::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSGeometricalReqServices) return ProvideFacet<ServicesFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
