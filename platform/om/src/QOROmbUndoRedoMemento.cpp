#include "QOROmbUndoRedoMemento.h"

QOROmbUndoRedoMemento::QOROmbUndoRedoMemento(int iKind) : kind_(iKind) {}
QOROmbUndoRedoMemento::~QOROmbUndoRedoMemento() = default;
HRESULT QOROmbUndoRedoMemento::Redo() { return ApplyRedo(); }
HRESULT QOROmbUndoRedoMemento::Undo() { return ApplyUndo(); }
HRESULT QOROmbUndoRedoMemento::SwapData() { return S_OK; }
HRESULT QOROmbUndoRedoMemento::ApplyUndo() { return S_OK; }
HRESULT QOROmbUndoRedoMemento::ApplyRedo() { return S_OK; }
HRESULT QOROmbUndoRedoMemento::UnMarshall(const std::string&) { return E_NOTIMPL; }
HRESULT QOROmbUndoRedoMemento::Marshall(std::string&) { return E_NOTIMPL; }
