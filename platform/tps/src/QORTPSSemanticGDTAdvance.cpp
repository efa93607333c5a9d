/*
 * Answers unit name and value formatting requests from one process-wide state that static setters
 * fill. Names are kept per object together with a result code, while SetResult and SetEmptyTexts
 * act on every conversion. Requests are recorded before they can fail.
 */
#include "QORTPSSemanticGDTAdvance.h"

#include <cstdio>
#include <utility>

#include "QORPerObject.h"
#include "QORVar.h"

namespace {
struct AdvanceState {
  QORPerObject<std::pair<QORUnicodeString, HRESULT>> names;
  QORStandInCalls calls;
  std::vector<QORTPSSemanticGDTAdvance::Conversion> conversions;
  HRESULT result = S_OK;
  bool empty = false;
};

AdvanceState& State() {
  static AdvanceState state;
  return state;
}

QORUnicodeString Format(double iValue) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", iValue);
  return QORUnicodeString(text);
}
}  // namespace

HRESULT QORTPSSemanticGDTAdvance::GetUnitBasisValueRef(QORISpecAttrAccess* iAttributes, QORUnicodeString& oName) {
  State().calls.Record("QORTPSSemanticGDTAdvance", "GetUnitBasisValueRef");
  if (!iAttributes) return E_INVALIDARG;
  // Names are stored under the tolerance and looked up through its attribute interface, so both
  // pointers must belong to the same object. Without an entry the answer is E_FAIL; a stored
  // failure leaves oName unchanged.
  const std::pair<QORUnicodeString, HRESULT>* given = State().names.Find(iAttributes);
  if (!given) return E_FAIL;
  if (SUCCEEDED(given->second)) oName = given->first;
  return given->second;
}

HRESULT QORTPSSemanticGDTAdvance::ConvertValuesToCurrentUnitAndPrecision(QORBaseUnknown* iAnnotation,
                                                                         double& ioFirst, double& ioSecond,
                                                                         QORUnicodeString& oFirstText,
                                                                         QORUnicodeString& oSecondText) {
  AdvanceState& state = State();
  // Logged ahead of the failure test, so failed conversions appear too. The two values are
  // formatted as they are and not altered.
  state.conversions.push_back({QORIdentityOf(iAnnotation), ioFirst, ioSecond});
  if (FAILED(state.result)) return state.result;
  oFirstText = state.empty ? QORUnicodeString() : Format(ioFirst);
  oSecondText = state.empty ? QORUnicodeString() : Format(ioSecond);
  return state.result;
}

void QORTPSSemanticGDTAdvance::SetUnitBasisValueRef(QORBaseUnknown* iTolerance, const QORUnicodeString& iName,
                                                    HRESULT iResult) {
  State().names.Set(iTolerance, {iName, iResult});
}

const QORStandInCalls& QORTPSSemanticGDTAdvance::Calls() { return State().calls; }

const std::vector<QORTPSSemanticGDTAdvance::Conversion>& QORTPSSemanticGDTAdvance::Conversions() {
  return State().conversions;
}

void QORTPSSemanticGDTAdvance::SetResult(HRESULT iResult) { State().result = iResult; }

void QORTPSSemanticGDTAdvance::SetEmptyTexts(bool iEmpty) { State().empty = iEmpty; }

// Resets the state field by field, so a field added to AdvanceState needs its own line here.
void QORTPSSemanticGDTAdvance::Reset() {
  AdvanceState& state = State();
  state.names.Clear();
  state.calls.Clear();
  state.conversions.clear();
  state.result = S_OK;
  state.empty = false;
}
