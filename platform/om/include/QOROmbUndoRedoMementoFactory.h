// The maker of an undo step: the host's session recorder asks it for the step
// to keep (BuildOmeMemento, which calls CreateMemento).
#pragma once

#include "QOROmbUndoRedoMemento.h"

class QOROmbUndoRedoMementoFactory : public QORBaseUnknown {
 public:
  explicit QOROmbUndoRedoMementoFactory(int iKind);
  // The step made by CreateMemento (reference for the caller); E_POINTER for a
  // null out-pointer, CreateMemento's failure otherwise.
  virtual HRESULT BuildOmeMemento(QOROmbUndoRedoMemento** oMemento);
  virtual const char* GetFactoryName() const;
  ~QOROmbUndoRedoMementoFactory() override;
  // A new step (reference for the caller); the base makes none (E_NOTIMPL).
  virtual HRESULT CreateMemento(QOROmbUndoRedoMemento** oMemento);

  int GetKind() const { return kind_; }

 private:
  int kind_;
};
