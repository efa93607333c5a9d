#include "QORTPSSemanticGDTAdvance.h"

#include <cstdio>

#include "QORVar.h"

namespace {
struct State {
  std::vector<QORTPSSemanticGDTAdvance::Conversion> conversions;
  HRESULT result = S_OK;
  bool empty = false;
};
State& TheState() {
  static State state;
  return state;
}
QORUnicodeString Format(double iValue) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", iValue);
  return QORUnicodeString(text);
}
}  // namespace

HRESULT QORTPSSemanticGDTAdvance::ConvertValuesToCurrentUnitAndPrecision(QORBaseUnknown* iAnnotation,
                                                                         double& ioFirst, double& ioSecond,
                                                                         QORUnicodeString& oFirstText,
                                                                         QORUnicodeString& oSecondText) {
  State& state = TheState();
  state.conversions.push_back({QORIdentityOf(iAnnotation), ioFirst, ioSecond});
  if (FAILED(state.result)) return state.result;
  oFirstText = state.empty ? QORUnicodeString() : Format(ioFirst);
  oSecondText = state.empty ? QORUnicodeString() : Format(ioSecond);
  return state.result;
}

const std::vector<QORTPSSemanticGDTAdvance::Conversion>& QORTPSSemanticGDTAdvance::Conversions() {
  return TheState().conversions;
}
void QORTPSSemanticGDTAdvance::SetResult(HRESULT iResult) { TheState().result = iResult; }
void QORTPSSemanticGDTAdvance::SetEmptyTexts(bool iEmpty) { TheState().empty = iEmpty; }
void QORTPSSemanticGDTAdvance::Reset() { TheState() = State(); }
