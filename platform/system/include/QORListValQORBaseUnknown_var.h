// A list of interface handles, positions from 1 to Size() (see QORListVal).
// Each position holds one reference through its handle. Locate compares
// identities: two handles are the same when they lead to the same object,
// whatever interface each holds (QORComCmp).
#pragma once

#include "QORListVal.h"
#include "QORVar.h"

struct QORSameObject {
  bool operator()(const QORBaseUnknown_var& iFirst, const QORBaseUnknown_var& iSecond) const {
    return QORComCmp(iFirst.get(), iSecond.get()) != 0;
  }
};

class QORListValQORBaseUnknown_var : public QORListVal<QORBaseUnknown_var, QORSameObject> {
 public:
  using QORListVal::QORListVal;
};
