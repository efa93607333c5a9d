/*
 * Distributes a bag's children between a plane part and a screen part, with a switch that forces
 * failure.
 */
#include "QORDrwAnnotRepServices.h"

#include <atomic>

#include "QOR2DBagRep.h"
#include "QORDrwLeaderRep.h"

namespace {
std::atomic<bool> splitFails{false};
std::atomic<int> splits{0};
}  // namespace

HRESULT QORDrwAnnotRepServices::SplitRep(QOR2DBagRep* iBag, QOR2DBagRep* ioPlanePart, QOR2DBagRep* ioScreenPart,
                                         int iMode) {
  // Counted before the checks, so refused calls are included.
  ++splits;
  if (!iBag || !ioPlanePart || !ioScreenPart) return E_INVALIDARG;
  if (splitFails || iBag->GetChildCount() == 0 || (iMode != 0 && iMode != 1)) return E_FAIL;
  const std::vector<QORRep*> children = *iBag->GetChildren();
  for (QORRep* child : children) {
    // Mode 1 sends leaders to the plane part and the rest to the screen part; mode 0 sends
    // everything to the screen part.
    const bool leader = iMode == 1 && dynamic_cast<QORDrwLeaderRep*>(child) != nullptr;
    (leader ? ioPlanePart : ioScreenPart)->AddChild(child);
  }
  return S_OK;
}

void QORDrwAnnotRepServices::SetSplitFails(bool iFails) { splitFails = iFails; }
int QORDrwAnnotRepServices::GetSplitCount() { return splits; }
