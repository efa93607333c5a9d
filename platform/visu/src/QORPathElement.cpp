/*
 * Keeps an ordered path of objects from root to leaf, with a cursor, position_, that the find and
 * next methods move. The cursor runs from -1, before the root, to the size, past the leaf; both
 * ends read as null. Insertions and removals shift it so that it stays on its object.
 */
#include "QORPathElement.h"

#include <new>

QORPathElement::QORPathElement(QORBaseUnknown* iObject) {
  if (iObject) objects_.emplace_back(iObject);
}

unsigned QORPathElement::Release() {
  // The count is copied first because refs_ no longer exists after the delete.
  const unsigned count = --refs_;
  if (count == 0) delete this;
  return count;
}

HRESULT QORPathElement::AddFatherElement(QORBaseUnknown* iObject, QORBaseUnknown* iUnder) {
  if (!iObject) return E_INVALIDARG;
  int at = 0;
  if (iUnder) {
    at = IndexOf(iUnder);
    if (at < 0) return E_FAIL;
  }
  objects_.insert(objects_.begin() + at, QORBaseUnknown_var(iObject));
  // With path A, B and the cursor on B at 1, a new root moves B to 2 and the cursor follows.
  if (position_ >= at) ++position_;
  return S_OK;
}

// Compares identities, not pointers, so different interfaces of one object match. A duplicate
// resolves to the occurrence nearest the root.
int QORPathElement::IndexOf(QORBaseUnknown* iObject) const {
  const void* identity = QORIdentityOf(iObject);
  if (!identity) return -1;
  for (int index = 0; index < GetSize(); ++index)
    if (QORIdentityOf(objects_[static_cast<std::size_t>(index)].get()) == identity) return index;
  return -1;
}

HRESULT QORPathElement::RemoveElement(QORBaseUnknown* iObject) {
  const int at = IndexOf(iObject);
  if (at < 0) return E_FAIL;
  objects_.erase(objects_.begin() + at);
  // Removing A from A, B, C with the cursor on B takes it from 1 to 0, still on B. If the removed
  // object was the current leaf, the cursor falls back to its father.
  if (position_ > at || position_ >= GetSize()) --position_;
  return S_OK;
}

// Looks from leaf to root and moves the cursor only on success. Nothing is released here, so any
// reference QueryInterface took passes to the caller.
QORBaseUnknown* QORPathElement::FindElement(const QORIID& iid) {
  for (int index = GetSize() - 1; index >= 0; --index) {
    QORBaseUnknown* object = objects_[static_cast<std::size_t>(index)].get();
    void* found = nullptr;
    if (object && SUCCEEDED(object->QueryInterface(iid, &found)) && found) {
      position_ = index;
      return static_cast<QORBaseUnknown*>(found);
    }
  }
  return nullptr;
}

HRESULT QORPathElement::FindElement(QORBaseUnknown* iObject) {
  const int at = IndexOf(iObject);
  if (at < 0) return E_FAIL;
  position_ = at;
  return S_OK;
}

QORBaseUnknown* QORPathElement::NextChildElement() {
  if (position_ >= GetSize()) return nullptr;
  ++position_;
  return (*this)[position_];
}

// Same search as FindElement by interface, but the cursor stays put.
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
