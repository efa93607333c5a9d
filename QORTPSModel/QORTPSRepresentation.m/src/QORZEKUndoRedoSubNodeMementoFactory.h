// The undo step of a sub-node's show state: the factory the host's session
// recorder asks for the step, and the recording itself.
#pragma once

#include "QOROmbUndoRedoMementoFactory.h"

class QORZEKUndoRedoSubNodeMementoFactory : public QOROmbUndoRedoMementoFactory {
 public:
  // iShowStep: the step is about the show state (a write of another property
  // keeps the show state as it is when undone).
  QORZEKUndoRedoSubNodeMementoFactory(bool iHidden, QORBaseUnknown* iObject, bool iShowStep = true);
  const char* GetFactoryName() const override;
  ~QORZEKUndoRedoSubNodeMementoFactory() override;
  HRESULT CreateMemento(QOROmbUndoRedoMemento** oMemento) override;

  // Records one step for iObject in the undo stack of iContainer. E_FAIL for
  // a null object or container; else the recorder's result.
  static HRESULT Record(QORBaseUnknown* iObject, bool iHidden, QORBaseUnknown* iContainer, bool iShowStep = true);

 private:
  bool hidden_;
  QORBaseUnknown* object_;  // one reference held
  bool showStep_;
};
