#include "QOREBuildDim.h"

#include "QORITPS.h"
#include "QORITTRS.h"
#include "QORITTRSList.h"

namespace {
struct BuildDimState {
  bool fails = false;
  int calls = 0;
  const void* lastAnnotation = nullptr;
};
BuildDimState& State() {
  static BuildDimState state;
  return state;
}
}  // namespace

HRESULT QOREBuildDim::GetTTRSFromTPS(QORBaseUnknown* iAnnotation, QORBaseUnknown** oTTRS) {
  BuildDimState& state = State();
  ++state.calls;
  state.lastAnnotation = iAnnotation ? iAnnotation->GetImpl() : nullptr;
  if (!oTTRS) return E_POINTER;
  *oTTRS = nullptr;
  if (state.fails) return E_FAIL;
  QORITPS_var annotation = QORQuery<QORITPS>(iAnnotation);
  if (!annotation) return E_FAIL;
  QORITTRSList* list = nullptr;
  if (FAILED(annotation->GetTTRS(&list)) || !list) return S_FALSE;
  int count = 0;
  list->Count(&count);
  QORITTRS* first = nullptr;
  if (count > 0) list->Item(0, &first);
  list->Release();
  if (!first) return S_FALSE;
  *oTTRS = first;
  return S_OK;
}

void QOREBuildDim::SetFails(bool iFails) { State().fails = iFails; }
int QOREBuildDim::CallCount() { return State().calls; }
const void* QOREBuildDim::LastAnnotation() { return State().lastAnnotation; }
void QOREBuildDim::Reset() { State() = BuildDimState(); }
