// A path of model objects, from the root to a leaf (what was picked or is
// to be highlighted). The path holds one reference on each object; copies
// take their own. A walking position, set to the leaf by InitToLeafElement,
// moves up with NextFatherElement.
#pragma once

#include <vector>

#include "QORVar.h"

class QORPathElement {
 public:
  QORPathElement() = default;
  QORPathElement(const QORPathElement& iOther) = default;
  QORPathElement& operator=(const QORPathElement& iOther) = default;

  // Appends an object (a reference is taken); E_INVALIDARG for null.
  HRESULT AddChild(QORBaseUnknown* iObject);
  int GetSize() const { return static_cast<int>(objects_.size()); }
  // The object at iIndex from the root, no reference added; null out of range.
  QORBaseUnknown* operator[](int iIndex) const;
  QORBaseUnknown* GetLeaf() const { return objects_.empty() ? nullptr : objects_.back().get(); }
  void Empty();

  // Walking from the leaf up: InitToLeafElement places the position on the
  // leaf and answers it; NextFatherElement moves one step to the root and
  // answers the object there (null past the root).
  QORBaseUnknown* InitToLeafElement();
  QORBaseUnknown* NextFatherElement();

  QORPathElement* Clone() const;  // a new copy, owned by the caller

 private:
  std::vector<QORBaseUnknown_var> objects_;
  int position_ = -1;
};
