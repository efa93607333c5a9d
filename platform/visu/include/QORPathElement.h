// A path of model objects, from the root to a leaf (what was picked or is
// to be highlighted). The path holds one reference on each object; copies
// take their own. A walking position, set to the leaf by InitToLeafElement,
// moves up with NextFatherElement.
//
// A path handed out as a new pointer (GetPathElement, display-path lists) is
// given up with Release: a path counts its references like the objects it
// holds, and a path made with new starts with one. A copy starts with its
// own count of one.
#pragma once

#include <vector>

#include "QORVar.h"

class QORPathElement {
 public:
  QORPathElement() = default;
  // A path of one element, the object (a reference is taken; null gives an empty path).
  explicit QORPathElement(QORBaseUnknown* iObject);
  QORPathElement(const QORPathElement& iOther) : objects_(iOther.objects_), position_(iOther.position_) {}
  QORPathElement& operator=(const QORPathElement& iOther) {
    objects_ = iOther.objects_;
    position_ = iOther.position_;
    return *this;
  }

  // References of a path made with new; the last Release deletes it.
  unsigned AddRef() { return ++refs_; }
  unsigned Release();

  // Appends an object (a reference is taken); E_INVALIDARG for null.
  HRESULT AddChild(QORBaseUnknown* iObject);
  int GetSize() const { return static_cast<int>(objects_.size()); }
  // The object at iIndex from the root, no reference added; null out of range.
  QORBaseUnknown* operator[](int iIndex) const;
  QORBaseUnknown* GetLeaf() const { return objects_.empty() ? nullptr : objects_.back().get(); }
  void Empty();
  // Puts the object above an element of the path: with iUnder null above
  // the first element (it becomes the new root), else just above iUnder (an
  // element of the path, by identity; E_FAIL when the path does not hold
  // it). A reference is taken; the walking position stays on its element.
  // E_INVALIDARG for null.
  HRESULT AddFatherElement(QORBaseUnknown* iObject, QORBaseUnknown* iUnder);
  // Takes the element (by identity) out of the path; E_FAIL when absent.
  HRESULT RemoveElement(QORBaseUnknown* iObject);
  // Places the walking position on the first element from the leaf up that
  // answers iid and answers it as that interface (a reference for the
  // caller); null, the position unchanged, when none does.
  QORBaseUnknown* FindElement(const QORIID& iid);
  // Places the walking position on the element (by identity); E_FAIL when absent.
  HRESULT FindElement(QORBaseUnknown* iObject);
  // Moves the walking position one step to the leaf and answers the object
  // there (null past the leaf; from an unplaced position, the root).
  QORBaseUnknown* NextChildElement();
  // The first object from the leaf up that answers iid, as that interface
  // with a reference for the caller; null when none does.
  QORBaseUnknown* Search(const QORIID& iid) const;

  // Walking from the leaf up: InitToLeafElement places the position on the
  // leaf and answers it; NextFatherElement moves one step to the root and
  // answers the object there (null past the root).
  QORBaseUnknown* InitToLeafElement();
  QORBaseUnknown* NextFatherElement();

  QORPathElement* Clone() const;  // a new copy, owned by the caller

 private:
  int IndexOf(QORBaseUnknown* iObject) const;
  std::vector<QORBaseUnknown_var> objects_;
  int position_ = -1;
  unsigned refs_ = 1;
};
