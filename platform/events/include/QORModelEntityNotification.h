// The notification about one model object: the object it is about (a
// reference is held). The base of the change (QORModify) and deletion
// (QORDelete) notifications.
#pragma once

#include "QORNotification.h"
#include "QORVar.h"

class QORModelEntityNotification : public QORNotification {
  QOR_VISU_DECLARE_CLASS(QORModelEntityNotification)
 public:
  explicit QORModelEntityNotification(QORBaseUnknown* iObject) : object_(iObject) {}

  QORBaseUnknown* GetObject() const { return object_.get(); }

 private:
  QORBaseUnknown_var object_;
};
