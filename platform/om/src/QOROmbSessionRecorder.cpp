#include "QOROmbSessionRecorder.h"

#include "QOROmbUndoStack.h"

QOROmbSessionRecorder::QOROmbSessionRecorder(QORBaseUnknown* iContainer) : container_(iContainer) {}
QOROmbSessionRecorder::~QOROmbSessionRecorder() = default;

HRESULT QOROmbSessionRecorder::RecordMemento(QOROmbUndoRedoMementoFactory* iFactory, QOROmbMementoId& ioId) {
  if (!iFactory) return E_INVALIDARG;
  if (!container_) return E_FAIL;
  QOROmbUndoRedoMemento* memento = nullptr;
  const HRESULT built = iFactory->BuildOmeMemento(&memento);
  if (FAILED(built) || !memento) {
    if (memento) memento->Release();
    return FAILED(built) ? built : E_FAIL;
  }
  ioId.step = QOROmbUndoStack::Push(container_.get(), iFactory->GetFactoryName(), memento);
  ioId.part = 0;
  memento->Release();
  return S_OK;
}
