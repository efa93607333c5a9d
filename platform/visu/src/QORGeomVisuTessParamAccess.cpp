/*
 * Serves tessellation modes and accuracies from one static state that all access objects share.
 * The static setters change that state, and GetParam takes a snapshot of it, so values set later
 * show up only after another GetParam. Reset restores the defaults and clears the request log.
 */
#include "QORGeomVisuTessParamAccess.h"

#include <new>

namespace {
struct TessState {
  bool available = true;
  bool readable = true;
  int modes[2] = {0, 0};
  double accuracies[2] = {0.2, 0.002};
  std::vector<std::pair<int, int>> requests;
};
TessState& State() {
  static TessState state;
  return state;
}
}  // namespace

// Dimensions count from 1, so dimension 2 reads modes_[1]; accuracies, in contrast, are indexed
// directly by mode 0 or 1.
HRESULT QORGeomVisuTessParams::GetAccuracyMode(int iDimension, int* oMode) const {
  if (!oMode || iDimension < 1 || iDimension > 2) return E_FAIL;
  *oMode = modes_[iDimension - 1];
  return S_OK;
}

HRESULT QORGeomVisuTessParams::GetAccuracy(int iMode, double* oAccuracy) const {
  if (!oAccuracy || iMode < 0 || iMode > 1) return E_FAIL;
  *oAccuracy = accuracies_[iMode];
  return S_OK;
}

QORGeomVisuTessParamAccess* QORGeomVisuTessParamAccess::CreateParamAccess() {
  if (!State().available) return nullptr;
  return new (std::nothrow) QORGeomVisuTessParamAccess();
}

QORGeomVisuTessParamAccess::~QORGeomVisuTessParamAccess() { delete params_; }

// The access object owns the snapshot and deletes it at the next successful call, so a pointer
// from an earlier call is then invalid. The request is logged first, which means refused ones are
// listed too.
const QORGeomVisuTessParams* QORGeomVisuTessParamAccess::GetParam(int iGroup, int iSet) {
  TessState& state = State();
  state.requests.emplace_back(iGroup, iSet);
  if (!state.readable) return nullptr;
  delete params_;
  params_ = new (std::nothrow)
      QORGeomVisuTessParams(state.modes[0], state.modes[1], state.accuracies[0], state.accuracies[1]);
  return params_;
}

void QORGeomVisuTessParamAccess::SetAvailable(bool iAvailable) { State().available = iAvailable; }
void QORGeomVisuTessParamAccess::SetReadable(bool iReadable) { State().readable = iReadable; }
void QORGeomVisuTessParamAccess::SetAccuracyMode(int iDimension, int iMode) {
  if (iDimension >= 1 && iDimension <= 2) State().modes[iDimension - 1] = iMode;
}
void QORGeomVisuTessParamAccess::SetAccuracy(int iMode, double iAccuracy) {
  if (iMode >= 0 && iMode <= 1) State().accuracies[iMode] = iAccuracy;
}
const std::vector<std::pair<int, int>>& QORGeomVisuTessParamAccess::Requests() { return State().requests; }
void QORGeomVisuTessParamAccess::Reset() { State() = TessState(); }
