#include "QOROmbUndoRedoObserverServices.h"

namespace {
int& Mode() {
  static int mode = 0;
  return mode;
}
}  // namespace

int QOROmbUndoRedoObserverServices::GetUndoRedoManagerMode() { return Mode(); }
void QOROmbUndoRedoObserverServices::SetUndoRedoManagerMode(int iMode) { Mode() = iMode; }
void QOROmbUndoRedoObserverServices::Reset() { Mode() = 0; }
