// The objects of a list of weak links that are alive and answer an interface,
// in order (the model stand-ins' queries of annotations by interface).
#pragma once

#include <vector>

#include "QORWeakRef.h"

inline std::vector<QORWeakRef<QORBaseUnknown>> QORObjectsAnswering(
    const std::vector<QORWeakRef<QORBaseUnknown>>& iObjects, const QORIID& iInterface) {
  std::vector<QORWeakRef<QORBaseUnknown>> answering;
  for (const QORWeakRef<QORBaseUnknown>& object : iObjects) {
    QORBaseUnknown_var item = object.Lock();
    QORBaseUnknown* answer = nullptr;
    if (item && SUCCEEDED(item->QueryInterface(iInterface, reinterpret_cast<void**>(&answer))) && answer) {
      answer->Release();
      answering.push_back(object);
    }
  }
  return answering;
}
