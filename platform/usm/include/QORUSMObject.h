// The object the slide service receives during an enumeration: the
// enumerator's iterator hands each object over with SetObject. It keeps the
// last object and counts what it received, for tests.
#pragma once

#include <vector>

#include "QORVar.h"

class QORUSMObject {
 public:
  void SetObject(QORBaseUnknown* iObject) {
    object_ = iObject;
    received_.emplace_back(iObject);
  }
  QORBaseUnknown* GetObject() const { return object_.get(); }
  const std::vector<QORBaseUnknown_var>& Received() const { return received_; }

 private:
  QORBaseUnknown_var object_;
  std::vector<QORBaseUnknown_var> received_;
};
