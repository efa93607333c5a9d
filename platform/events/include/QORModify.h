// The notification that an object changed: the object (a reference is held),
// the class identifier it is described by and a value the sender chooses.
#pragma once

#include "QORNotification.h"
#include "QORVar.h"

class QORModify : public QORNotification {
  QOR_VISU_DECLARE_CLASS(QORModify)
 public:
  QORModify(QORBaseUnknown* iObject, const QORIID& iClassId, int iValue);

  QORBaseUnknown* GetObject() const { return object_.get(); }
  const QORIID& GetClassId() const { return classId_; }
  int GetValue() const { return value_; }

 private:
  QORBaseUnknown_var object_;
  QORIID classId_;
  int value_;
};
