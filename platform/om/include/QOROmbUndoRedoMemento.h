// One step of the host's undo stack: what it takes to undo and redo a change.
// Undo and Redo apply the step (ApplyUndo, ApplyRedo); a class of steps
// overrides those two. The marshalling operations serve the host's session
// files, which this platform does not write (E_NOTIMPL).
#pragma once

#include <string>

#include "QORBaseUnknown.h"

// Where a step went in its undo stack: the step's index from 0 (-1 before it
// is recorded) and a second number the host keeps at 0.
struct QOROmbMementoId {
  int step = -1;
  int part = 0;
};

class QOROmbUndoRedoMemento : public QORBaseUnknown {
 public:
  explicit QOROmbUndoRedoMemento(int iKind);
  ~QOROmbUndoRedoMemento() override;

  virtual HRESULT Redo();
  virtual HRESULT Undo();
  // Exchanges the step's before and after data; the base keeps none (S_OK).
  virtual HRESULT SwapData();
  // The base has nothing to apply (S_OK).
  virtual HRESULT ApplyUndo();
  virtual HRESULT ApplyRedo();
  virtual HRESULT UnMarshall(const std::string& iData);
  virtual HRESULT Marshall(std::string& oData);

  int GetKind() const { return kind_; }

 private:
  int kind_;
};
