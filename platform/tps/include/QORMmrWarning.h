// A warning that a part sends to its global listeners: its type (an int
// code: 2 the part was updated, 5 and 6 its bodies changed, ...) and the
// dispatcher that sends it.
#pragma once

#include "QORIMmiGlobalDispatcher.h"

using QORMmrWarningType = int;

class QORMmrWarning {
 public:
  QORMmrWarning(QORMmrWarningType iType, QORBaseUnknown* iDispatcher)
      : type_(iType), dispatcher_(QORIMmiGlobalDispatcher_var::FromQuery(iDispatcher)) {}

  // E_POINTER for a null out-pointer.
  HRESULT GetWarningType(QORMmrWarningType* oType) const;
  // The dispatcher (a null handle when the sender answers no dispatcher).
  HRESULT GetWarningDispatcher(QORIMmiGlobalDispatcher_var* oDispatcher) const;

 private:
  QORMmrWarningType type_;
  QORIMmiGlobalDispatcher_var dispatcher_;
};
