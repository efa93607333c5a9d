// A bag of life-cycle roots: it keeps the objects put in it alive (one
// reference each) until RemoveAll or its destruction.
#pragma once

#include <vector>

#include "QORVar.h"

class QOROmbLifeCycleRootsBag {
 public:
  QOROmbLifeCycleRootsBag() = default;
  QOROmbLifeCycleRootsBag(const QOROmbLifeCycleRootsBag&) = delete;
  QOROmbLifeCycleRootsBag& operator=(const QOROmbLifeCycleRootsBag&) = delete;

  void Add(QORBaseUnknown* iObject) {
    if (iObject) roots_.emplace_back(iObject);
  }
  void RemoveAll() { roots_.clear(); }
  int Size() const { return static_cast<int>(roots_.size()); }

 private:
  std::vector<QORBaseUnknown_var> roots_;
};
