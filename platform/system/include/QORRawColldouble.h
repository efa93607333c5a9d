// A list of doubles, positions from 1 to Size() (see QORListVal).
#pragma once

#include "QORListVal.h"

class QORRawColldouble : public QORListVal<double> {
 public:
  using QORListVal::QORListVal;
};
