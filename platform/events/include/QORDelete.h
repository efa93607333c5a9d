// The notification that an object is deleted from the model.
#pragma once

#include "QORModelEntityNotification.h"

class QORDelete : public QORModelEntityNotification {
  QOR_VISU_DECLARE_CLASS(QORDelete)
 public:
  explicit QORDelete(QORBaseUnknown* iObject) : QORModelEntityNotification(iObject) {}
};
