// The notification that an object's show attribute changed (shown 0, hidden
// 1): a kind of change notification whose value is the show attribute.
#pragma once

#include "QORModify.h"

class QORModifyShowAttribut : public QORModify {
  QOR_VISU_DECLARE_CLASS(QORModifyShowAttribut)
 public:
  QORModifyShowAttribut(QORBaseUnknown* iObject, int iShow);
};
