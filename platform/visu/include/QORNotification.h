// Base of the notifications passed to a visu (ModifyRep). Notifications are
// reference counted objects whose kind is tested by class name.
#pragma once

#include "QORBaseUnknown.h"
#include "QORVisuClass.h"

class QORNotification : public QORBaseUnknown {
  QOR_VISU_DECLARE_CLASS(QORNotification)
 public:
  QORNotification() = default;
};
