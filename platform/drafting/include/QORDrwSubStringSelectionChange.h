// The notification that the selection of a sub-string of a drafting text
// changed: built over the sub-string (a reference is held).
#pragma once

#include "QORIDrwSubString.h"
#include "QORNotification.h"
#include "QORVar.h"

class QORDrwSubStringSelectionChange : public QORNotification {
  QOR_VISU_DECLARE_CLASS(QORDrwSubStringSelectionChange)
 public:
  explicit QORDrwSubStringSelectionChange(QORIDrwSubString* iSubString) : subString_(iSubString) {}
  QORIDrwSubString* GetSubString() const { return subString_.get(); }

 private:
  QORIDrwSubString_var subString_;
};
