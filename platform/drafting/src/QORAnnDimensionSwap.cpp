/*
 * Stands in for the radius/diameter swap: it logs each request and answers with a preset object,
 * whatever dimension came in. SetSwapped must come before the swap, and Reset clears both the
 * preset and the log.
 */
#include "QORAnnDimensionSwap.h"

namespace {
struct SwapState {
  QORBaseUnknown_var swapped;
  std::vector<const void*> requests;
};
SwapState& State() {
  static SwapState state;
  return state;
}
}  // namespace

HRESULT ann::dim::SwapRadiusDiameter(QORIAnnDimension* iDimension, QORIAnnDimension_var& oSwapped) {
  // Logged ahead of the null check, so rejected calls count as requests too.
  State().requests.push_back(QORIdentityOf(iDimension));
  oSwapped = nullptr;
  if (!iDimension) return E_INVALIDARG;
  oSwapped = QORQuery<QORIAnnDimension>(State().swapped.get());
  return oSwapped ? S_OK : E_FAIL;
}

void QORAnnDimensionSwap::SetSwapped(QORBaseUnknown* iSwapped) { State().swapped = iSwapped; }

// This is the live list, not a copy: later swaps extend it and Reset empties it.
const std::vector<const void*>& QORAnnDimensionSwap::Requests() { return State().requests; }

void QORAnnDimensionSwap::Reset() {
  State().swapped = nullptr;
  State().requests.clear();
}
