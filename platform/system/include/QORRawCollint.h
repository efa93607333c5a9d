// A list of ints, positions from 1 to Size() (see QORListVal).
#pragma once

#include "QORListVal.h"

class QORRawCollint : public QORListVal<int> {
 public:
  using QORListVal::QORListVal;
};
