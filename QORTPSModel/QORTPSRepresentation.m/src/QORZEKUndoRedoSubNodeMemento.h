// A step of a sub-node's show state in the host's undo stack. Undo and redo
// do the same: the hidden flag is inverted and, for a step about the show
// state, the object's show state is written to match it. While a step is
// applied no new step is recorded (IsApplying), so that undoing does not
// record itself.
#pragma once

#include "QOROmbUndoRedoMemento.h"

class QORZEKUndoRedoSubNodeMemento : public QOROmbUndoRedoMemento {
 public:
  QORZEKUndoRedoSubNodeMemento(bool iHidden, QORBaseUnknown* iObject, bool iShowStep);
  ~QORZEKUndoRedoSubNodeMemento() override;

  HRESULT ApplyUndo() override;
  HRESULT ApplyRedo() override;

  bool IsHidden() const { return hidden_; }
  bool IsShowStep() const { return showStep_; }
  static bool IsApplying();

 private:
  HRESULT Swap();

  bool hidden_;
  QORBaseUnknown* object_;  // one reference held
  bool showStep_;
};
