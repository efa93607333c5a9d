#include "QORTPSSemanticGDTAdvance.h"

#include <utility>

#include "QORPerObject.h"

namespace {
struct AdvanceState {
  QORPerObject<std::pair<QORUnicodeString, HRESULT>> names;
  QORStandInCalls calls;
};

AdvanceState& State() {
  static AdvanceState state;
  return state;
}
}  // namespace

HRESULT QORTPSSemanticGDTAdvance::GetUnitBasisValueRef(QORISpecAttrAccess* iAttributes, QORUnicodeString& oName) {
  State().calls.Record("QORTPSSemanticGDTAdvance", "GetUnitBasisValueRef");
  if (!iAttributes) return E_INVALIDARG;
  const std::pair<QORUnicodeString, HRESULT>* given = State().names.Find(iAttributes);
  if (!given) return E_FAIL;
  if (SUCCEEDED(given->second)) oName = given->first;
  return given->second;
}

void QORTPSSemanticGDTAdvance::SetUnitBasisValueRef(QORBaseUnknown* iTolerance, const QORUnicodeString& iName,
                                                    HRESULT iResult) {
  State().names.Set(iTolerance, {iName, iResult});
}

const QORStandInCalls& QORTPSSemanticGDTAdvance::Calls() { return State().calls; }

void QORTPSSemanticGDTAdvanceReset() {
  State().names.Clear();
  State().calls.Clear();
}
