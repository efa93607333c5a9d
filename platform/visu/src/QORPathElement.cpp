#include "QORPathElement.h"

#include <new>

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
