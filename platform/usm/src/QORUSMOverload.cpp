#include "QORUSMOverload.h"

#include <new>

QORUSMOverload::~QORUSMOverload() {
  for (auto& entry : properties_) entry.second->Release();
}

HRESULT QORUSMOverload::GetProperty(const char* iName, QORUSMProperty*& oProperty, int iMode) {
  oProperty = nullptr;
  requests_.push_back({iName ? iName : "", iMode});
  if (getFails_ || !iName) return E_FAIL;
  if (givesNull_) return S_OK;
  auto found = properties_.find(iName);
  if (found == properties_.end()) {
    if (iMode == 1) return E_FAIL;
    auto* made = new (std::nothrow) QORUSMProperty(iName);
    if (!made) return E_OUTOFMEMORY;
    found = properties_.emplace(iName, made).first;
  }
  found->second->AddRef();
  oProperty = found->second;
  return S_OK;
}

QORUSMProperty* QORUSMOverload::Find(const std::string& iName) const {
  auto found = properties_.find(iName);
  return found == properties_.end() ? nullptr : found->second;
}
