// Values that a configurable service of the platform keeps per object: an
// object is known by its identity (its QORBaseUnknown answer, so that any of
// its interfaces leads to the same entry) and is forgotten once destroyed.
#pragma once

#include <utility>
#include <vector>

#include "QORWeakRef.h"

template <class V>
class QORPerObject {
 public:
  void Set(QORBaseUnknown* iObject, const V& iValue) {
    QORBaseUnknown* identity = Identity(iObject);
    if (!identity) return;
    if (V* value = FindOf(identity)) {
      *value = iValue;
      return;
    }
    entries_.emplace_back(QORWeakRefBase(identity), iValue);
  }
  // The value of the object, or null when none was set (or for null).
  const V* Find(QORBaseUnknown* iObject) const {
    QORBaseUnknown* identity = Identity(iObject);
    return identity ? const_cast<QORPerObject*>(this)->FindOf(identity) : nullptr;
  }
  void Clear() { entries_.clear(); }

  // The object's identity (QORIdentityOf), null for null.
  static QORBaseUnknown* Identity(QORBaseUnknown* iObject) { return QORQuery<QORBaseUnknown>(iObject).get(); }

 private:
  V* FindOf(QORBaseUnknown* iIdentity) {
    for (auto& [object, value] : entries_)
      if (object.Target() == iIdentity) return &value;
    return nullptr;
  }
  std::vector<std::pair<QORWeakRefBase, V>> entries_;
};
