#include "QORIUnknownListImpl.h"

HRESULT QORIUnknownListImpl::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid != IID_QORIUnknownList) return E_NOINTERFACE;
  AddRef();
  *oObject = static_cast<QORIUnknownList*>(this);
  return S_OK;
}
