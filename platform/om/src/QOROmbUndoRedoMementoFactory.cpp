#include "QOROmbUndoRedoMementoFactory.h"

QOROmbUndoRedoMementoFactory::QOROmbUndoRedoMementoFactory(int iKind) : kind_(iKind) {}
QOROmbUndoRedoMementoFactory::~QOROmbUndoRedoMementoFactory() = default;
HRESULT QOROmbUndoRedoMementoFactory::BuildOmeMemento(QOROmbUndoRedoMemento** oMemento) {
  if (!oMemento) return E_POINTER;
  *oMemento = nullptr;
  return CreateMemento(oMemento);
}
const char* QOROmbUndoRedoMementoFactory::GetFactoryName() const { return "QOROmbUndoRedoMementoFactory"; }
HRESULT QOROmbUndoRedoMementoFactory::CreateMemento(QOROmbUndoRedoMemento**) { return E_NOTIMPL; }
