// A list of specification-object handles, positions from 1 to Size() (see
// QORListVal). Locate and RemoveDuplicates compare identities.
#pragma once

#include "QORISpecObject.h"
#include "QORListVal.h"

struct QORSameSpecObject {
  bool operator()(const QORISpecObject_var& iFirst, const QORISpecObject_var& iSecond) const {
    return QORComCmp(iFirst.get(), iSecond.get()) != 0;
  }
};

class QORListValQORISpecObject_var : public QORListVal<QORISpecObject_var, QORSameSpecObject> {
 public:
  using QORListVal::QORListVal;
  // Keeps the first of every group of values that lead to the same object,
  // in order.
  void RemoveDuplicates() {
    for (int position = Size(); position > 1; --position)
      if (Locate((*this)[position]) < position) RemovePosition(position);
  }
};
