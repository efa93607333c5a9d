// The notification that an object of the annotation model changed in a way
// that concerns its visualization state (a set's visualization switched on
// or off, its mode changed): a QORModify of the object.
#pragma once

#include "QORModify.h"

class QORTPSModify : public QORModify {
  QOR_VISU_DECLARE_CLASS(QORTPSModify)
 public:
  QORTPSModify(QORBaseUnknown* iObject, const QORIID& iClassId, int iValue);
};
