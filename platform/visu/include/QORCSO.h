// The current selection of an editor: a list of paths, read in order with
// InitElementList and NextElement (null past the last).
#pragma once

#include <vector>

#include "QORPathElement.h"

class QORCSO {
 public:
  void AddElement(const QORPathElement& iPath) { elements_.push_back(iPath); }
  void Empty() { elements_.clear(); }
  int GetSize() const { return static_cast<int>(elements_.size()); }
  void InitElementList() { next_ = 0; }
  // The next path (owned by the selection), or null.
  QORPathElement* NextElement();

 private:
  std::vector<QORPathElement> elements_;
  std::size_t next_ = 0;
};
