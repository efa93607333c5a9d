// The platform's undo stacks, one per container (compared by identity). A
// recorded step goes on top and drops the steps that were undone; Undo applies
// the top step's Undo and moves it to the redo side, Redo the reverse. The
// stacks hold a reference on every step until Reset.
#pragma once

#include <string>
#include <vector>

#include "QOROmbUndoRedoMemento.h"

class QOROmbUndoStack {
 public:
  // Pushes the step (a reference is taken); the index of the step.
  static int Push(QORBaseUnknown* iContainer, const std::string& iFactoryName, QOROmbUndoRedoMemento* iMemento);
  // E_FAIL when there is nothing to undo (or redo); else the step's result.
  static HRESULT Undo(QORBaseUnknown* iContainer);
  static HRESULT Redo(QORBaseUnknown* iContainer);

  // Read-back: the steps that can be undone, oldest first (factory names and
  // steps, no reference), and the steps that can be redone.
  static std::vector<std::string> FactoryNames(QORBaseUnknown* iContainer);
  static std::vector<QOROmbUndoRedoMemento*> Steps(QORBaseUnknown* iContainer);
  static int RedoCount(QORBaseUnknown* iContainer);
  // Drops every stack and the steps they hold.
  static void Reset();
};
