// A list of cell pointers, positions from 1 (see QORListVal). The list does
// not manage its cells: whoever fills it says whether each holds a reference.
#pragma once

#include "QORListVal.h"

class QORCell;

class QORListPtrQORCell : public QORListVal<QORCell*> {
 public:
  using QORListVal::QORListVal;
};
