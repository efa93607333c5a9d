#include "QORUnknownItems.h"

#include <new>

HRESULT QORUnknownItems::Count(unsigned* oCount) const {
  if (!oCount) return E_POINTER;
  *oCount = static_cast<unsigned>(items_.size());
  return S_OK;
}

HRESULT QORUnknownItems::Count(int* oCount) const {
  if (!oCount) return E_POINTER;
  *oCount = static_cast<int>(items_.size());
  return S_OK;
}

HRESULT QORUnknownItems::Item(long long iIndex, QORBaseUnknown** oItem) const {
  if (!oItem) return E_POINTER;
  *oItem = nullptr;
  if (!IsIndex(iIndex)) return E_INVALIDARG;
  QORBaseUnknown* item = items_[static_cast<std::size_t>(iIndex)].get();
  item->AddRef();
  *oItem = item;
  return S_OK;
}

HRESULT QORUnknownItems::ItemAs(long long iIndex, const QORIID& iid, void** oItem) const {
  if (!oItem) return E_POINTER;
  *oItem = nullptr;
  if (!IsIndex(iIndex)) return E_INVALIDARG;
  void* item = nullptr;
  if (FAILED(items_[static_cast<std::size_t>(iIndex)]->QueryInterface(iid, &item)) || !item) return E_NOINTERFACE;
  *oItem = item;
  return S_OK;
}

HRESULT QORUnknownItems::Add(long long iIndex, QORBaseUnknown* iItem) {
  if (!iItem || iIndex < 0 || static_cast<std::size_t>(iIndex) > items_.size()) return E_INVALIDARG;
  try {
    items_.insert(items_.begin() + iIndex, QORBaseUnknown_var(iItem));
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}
