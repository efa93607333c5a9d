// The model identificator of a representation: which model element the
// representation stands for, by id (0: none in particular) or by the object
// itself. The object is kept by weak reference: a representation does not
// keep its model alive, and an identificator whose object is gone tells so
// (HasLostModel), so that the representation can be cleaned away.
#pragma once

#include "QORWeakRef.h"

class QORModelIdentificator {
 public:
  QORModelIdentificator() = default;
  explicit QORModelIdentificator(int iId);
  explicit QORModelIdentificator(QORBaseUnknown* iObject);
  int GetId() const { return id_; }
  void SetId(int iId) { id_ = iId; }
  // The object identified (a handle; null when none was given or it is gone).
  QORVar<QORBaseUnknown> GetObject() const { return object_.Lock(); }
  // An object was given and no longer exists.
  bool HasLostModel() const { return byObject_ && object_.IsExpired(); }
  bool operator==(const QORModelIdentificator& iOther) const {
    return id_ == iOther.id_ && byObject_ == iOther.byObject_ && object_.Target() == iOther.object_.Target();
  }

 private:
  int id_ = 0;
  bool byObject_ = false;
  QORWeakRef<QORBaseUnknown> object_;
};
