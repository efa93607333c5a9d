/*
 * Replays a show state change by flipping a stored flag and writing it back through the object's
 * visual properties, while a shared counter marks the write as a replay.
 */
#include "QORZEKUndoRedoSubNodeMemento.h"

#include "QORIVisProperties.h"

namespace {
// A counter rather than a flag, so a nested replay ending does not clear the mark of the outer
// one.
int applying = 0;
}

QORZEKUndoRedoSubNodeMemento::QORZEKUndoRedoSubNodeMemento(bool iHidden, QORBaseUnknown* iObject, bool iShowStep)
    : QOROmbUndoRedoMemento(1), hidden_(iHidden), object_(iObject), showStep_(iShowStep) {
  if (object_) object_->AddRef();
}

QORZEKUndoRedoSubNodeMemento::~QORZEKUndoRedoSubNodeMemento() {
  if (object_) object_->Release();
}

bool QORZEKUndoRedoSubNodeMemento::IsApplying() { return applying != 0; }

HRESULT QORZEKUndoRedoSubNodeMemento::Swap() {
  // Flipped before the write: false becomes true, and show attribute 1 is written.
  hidden_ = !hidden_;
  if (!showStep_ || !object_) return S_OK;
  if (QORIVisProperties_var properties = QORQuery<QORIVisProperties>(object_)) {
    QORVisPropertiesValues values;
    values.SetShowAttr(hidden_ ? 1 : 0);
    ++applying;
    properties->SetPropertiesAtt(values, QORVPShow, 0, 0, 0);
    --applying;
  }
  return S_OK;
}

HRESULT QORZEKUndoRedoSubNodeMemento::ApplyUndo() { return Swap(); }
HRESULT QORZEKUndoRedoSubNodeMemento::ApplyRedo() { return Swap(); }
