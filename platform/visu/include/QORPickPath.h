// What a pick found: the path of representations down to the picked rep and
// the index of the picked sub-element (primitive) in it, -1 for none.
#pragma once

#include "QORRepPath.h"

class QORPickPath : public QORRepPath {
 public:
  QORPickPath() = default;
  int GetCurrentSubElement() const { return subElement_; }
  void SetCurrentSubElement(int iIndex) { subElement_ = iIndex; }

 private:
  int subElement_ = -1;
};
