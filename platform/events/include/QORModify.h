// The notification that an object changed: the object (a reference is held),
// the class identifier it is described by and a value the sender chooses.
#pragma once

#include "QORModelEntityNotification.h"

class QORModify : public QORModelEntityNotification {
  QOR_VISU_DECLARE_CLASS(QORModify)
 public:
  QORModify(QORBaseUnknown* iObject, const QORIID& iClassId, int iValue);

  const QORIID& GetClassId() const { return classId_; }
  int GetValue() const { return value_; }

 private:
  QORIID classId_;
  int value_;
};
