#include "QORTPSModelToolBox.h"

#include <map>

namespace {
struct ToolBoxState {
  QORStandInCalls calls;
  std::map<const void*, int> delegations;  // by identity
  HRESULT viewProfilResult = S_OK;
};
ToolBoxState& State() {
  static ToolBoxState state;
  return state;
}

const void* IdentityOf(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return identity.get();
}
}  // namespace

HRESULT QORTPSModelToolBox::AddDelegationBetweenTPSDFT(QORITPS* iAnnotation) {
  State().calls.Record("QORTPSModelToolBox", "AddDelegationBetweenTPSDFT", iAnnotation);
  if (!iAnnotation) return E_INVALIDARG;
  ++State().delegations[IdentityOf(iAnnotation)];
  return S_OK;
}

HRESULT QORTPSModelToolBox::UpdateViewProfil(const QORIZEKSet_var& iSet, unsigned char iFlag) {
  State().calls.Record("QORTPSModelToolBox", "UpdateViewProfil", IdentityOf(iSet.get()), iFlag);
  if (!iSet) return E_INVALIDARG;
  return State().viewProfilResult;
}

void QORTPSModelToolBox::SetUpdateViewProfilResult(HRESULT iResult) { State().viewProfilResult = iResult; }

int QORTPSModelToolBox::DelegationCount(QORBaseUnknown* iObject) {
  auto found = State().delegations.find(IdentityOf(iObject));
  return found == State().delegations.end() ? 0 : found->second;
}

const QORStandInCalls& QORTPSModelToolBox::Calls() { return State().calls; }

void QORTPSModelToolBox::ClearCalls() {
  State().calls.Clear();
  State().delegations.clear();
  State().viewProfilResult = S_OK;
}
