/*
 * Answers a shape check for a surface set from a table that SetAnswer fills, and counts the calls,
 * including those refused for a null set, until Reset.
 */
#include "QORTTRSPrismComplexShapeConstThickToolBox.h"

#include <utility>

#include "QORPerObject.h"

namespace {
struct ToolBoxState {
  QORPerObject<std::pair<unsigned char, QORMathPoint>> answers;
  int calls = 0;
};
ToolBoxState& State() {
  static ToolBoxState state;
  return state;
}
}  // namespace

HRESULT QORTTRSPrismComplexShapeConstThickToolBox::CheckPrismaticComplexShapeGeomWithConstThickness(
    QORITTRS_var iTTRS, unsigned char& oResult, QORMathPoint& oPoint) {
  ++State().calls;
  if (!iTTRS) return E_INVALIDARG;
  // A set without an answer gives result 0 and S_OK, and oPoint keeps the caller's value.
  oResult = 0;
  if (const auto* answer = State().answers.Find(iTTRS.get())) {
    oResult = answer->first;
    oPoint = answer->second;
  }
  return S_OK;
}

void QORTTRSPrismComplexShapeConstThickToolBox::SetAnswer(QORBaseUnknown* iTTRS, unsigned char iResult,
                                                          const QORMathPoint& iPoint) {
  // Results are reduced to 0 or 1, so a 5 is stored as 1.
  State().answers.Set(iTTRS, {iResult ? static_cast<unsigned char>(1) : static_cast<unsigned char>(0), iPoint});
}

int QORTTRSPrismComplexShapeConstThickToolBox::Calls() { return State().calls; }

void QORTTRSPrismComplexShapeConstThickToolBox::Reset() {
  State().answers.Clear();
  State().calls = 0;
}
