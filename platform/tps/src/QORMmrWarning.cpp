#include "QORMmrWarning.h"

HRESULT QORMmrWarning::GetWarningType(QORMmrWarningType* oType) const {
  if (!oType) return E_POINTER;
  *oType = type_;
  return S_OK;
}

HRESULT QORMmrWarning::GetWarningDispatcher(QORIMmiGlobalDispatcher_var* oDispatcher) const {
  if (!oDispatcher) return E_POINTER;
  *oDispatcher = dispatcher_;
  return S_OK;
}
