#include "QORPathElement.h"

#include <new>

QORPathElement::QORPathElement(QORBaseUnknown* iObject) {
  if (iObject) objects_.emplace_back(iObject);
}

unsigned QORPathElement::Release() {
  const unsigned count = --refs_;
  if (count == 0) delete this;
  return count;
}

HRESULT QORPathElement::AddFatherElement(QORBaseUnknown* iObject, QORBaseUnknown*) {
  if (!iObject) return E_INVALIDARG;
  objects_.insert(objects_.begin(), QORBaseUnknown_var(iObject));
  if (position_ >= 0) ++position_;
  return S_OK;
}

QORBaseUnknown* QORPathElement::Search(const QORIID& iid) const {
  for (auto object = objects_.rbegin(); object != objects_.rend(); ++object) {
    void* found = nullptr;
    if (*object && SUCCEEDED((*object)->QueryInterface(iid, &found)) && found)
      return static_cast<QORBaseUnknown*>(found);
  }
  return nullptr;
}

HRESULT QORPathElement::AddChild(QORBaseUnknown* iObject) {
  if (!iObject) return E_INVALIDARG;
  objects_.emplace_back(iObject);
  return S_OK;
}

QORBaseUnknown* QORPathElement::operator[](int iIndex) const {
  if (iIndex < 0 || iIndex >= GetSize()) return nullptr;
  return objects_[static_cast<std::size_t>(iIndex)].get();
}

void QORPathElement::Empty() {
  objects_.clear();
  position_ = -1;
}

QORBaseUnknown* QORPathElement::InitToLeafElement() {
  position_ = GetSize() - 1;
  return (*this)[position_];
}

QORBaseUnknown* QORPathElement::NextFatherElement() {
  if (position_ < 0) return nullptr;
  --position_;
  return (*this)[position_];
}

QORPathElement* QORPathElement::Clone() const { return new (std::nothrow) QORPathElement(*this); }
