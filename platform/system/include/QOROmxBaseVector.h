// The host's vector of objects: interface handles in order, each holding its
// own reference, counted from 0.
#pragma once

#include <vector>

#include "QORVar.h"

class QOROmxBaseVector {
 public:
  void Append(const QORBaseUnknown_var& iObject) { objects_.push_back(iObject); }
  void Clear() { objects_.clear(); }
  int Size() const { return static_cast<int>(objects_.size()); }
  QORBaseUnknown* Item(int iIndex) const {
    return iIndex >= 0 && iIndex < Size() ? objects_[static_cast<std::size_t>(iIndex)].get() : nullptr;
  }

 private:
  std::vector<QORBaseUnknown_var> objects_;
};
