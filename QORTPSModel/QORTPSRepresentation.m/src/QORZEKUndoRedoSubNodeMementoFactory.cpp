/*
 * Builds the undo step for a show state change and hands it to the session recorder of a
 * container. Record creates a short-lived factory, and the recorder obtains the step from it
 * through CreateMemento.
 */
#include "QORZEKUndoRedoSubNodeMementoFactory.h"

#include <new>

#include "QOROmbSessionRecorder.h"
#include "QORVar.h"
#include "QORZEKUndoRedoSubNodeMemento.h"

QORZEKUndoRedoSubNodeMementoFactory::QORZEKUndoRedoSubNodeMementoFactory(bool iHidden, QORBaseUnknown* iObject,
                                                                         bool iShowStep)
    : QOROmbUndoRedoMementoFactory(1), hidden_(iHidden), object_(iObject), showStep_(iShowStep) {
  // The factory and the step it creates each hold their own reference, so the step stays valid
  // after the factory is gone.
  if (object_) object_->AddRef();
}

const char* QORZEKUndoRedoSubNodeMementoFactory::GetFactoryName() const {
  return "QORZEKUndoRedoSubNodeMementoFactory";
}

QORZEKUndoRedoSubNodeMementoFactory::~QORZEKUndoRedoSubNodeMementoFactory() {
  if (object_) object_->Release();
  object_ = nullptr;
  hidden_ = false;
}

HRESULT QORZEKUndoRedoSubNodeMementoFactory::CreateMemento(QOROmbUndoRedoMemento** oMemento) {
  if (!oMemento) return E_POINTER;
  // Without an object no step is made, and *oMemento is left untouched; after a failed allocation
  // it is null.
  if (!object_) return E_FAIL;
  *oMemento = new (std::nothrow) QORZEKUndoRedoSubNodeMemento(hidden_, object_, showStep_);
  return *oMemento ? S_OK : E_OUTOFMEMORY;
}

HRESULT QORZEKUndoRedoSubNodeMementoFactory::Record(QORBaseUnknown* iObject, bool iHidden, QORBaseUnknown* iContainer,
                                                    bool iShowStep) {
  if (!iObject || !iContainer) return E_FAIL;
  // The factory is needed only while the step is recorded: the stack keeps
  // the step it makes.
  QORVar<QORZEKUndoRedoSubNodeMementoFactory> factory = QORVar<QORZEKUndoRedoSubNodeMementoFactory>::Adopt(
      new (std::nothrow) QORZEKUndoRedoSubNodeMementoFactory(iHidden, iObject, iShowStep));
  if (!factory) return E_OUTOFMEMORY;
  // Needed for the recorder's call only; the identifier is not passed back to the caller.
  QOROmbMementoId id;
  QOROmbSessionRecorder recorder(iContainer);
  return recorder.RecordMemento(factory.get(), id);
}
