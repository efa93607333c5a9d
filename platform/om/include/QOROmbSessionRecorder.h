// Records undo steps in the undo stack of a container (QOROmbUndoStack).
//
//   QOROmbSessionRecorder recorder(container);
//   QOROmbMementoId id;
//   recorder.RecordMemento(factory, id);
//
// RecordMemento asks the factory for its step (BuildOmeMemento) and pushes it
// on the container's stack, with the factory's name; the stack holds the step
// (the recorder keeps no reference on the factory). E_INVALIDARG for a null
// factory, E_FAIL without a container, the factory's failure when it makes
// no step; the identifier gets the step's index.
#pragma once

#include "QOROmbUndoRedoMementoFactory.h"
#include "QORVar.h"

class QOROmbSessionRecorder {
 public:
  explicit QOROmbSessionRecorder(QORBaseUnknown* iContainer);
  ~QOROmbSessionRecorder();
  QOROmbSessionRecorder(const QOROmbSessionRecorder&) = delete;
  QOROmbSessionRecorder& operator=(const QOROmbSessionRecorder&) = delete;

  HRESULT RecordMemento(QOROmbUndoRedoMementoFactory* iFactory, QOROmbMementoId& ioId);

 private:
  QORBaseUnknown_var container_;
};
