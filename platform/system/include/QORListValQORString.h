// A list of 8-bit strings (identifiers, names), positions from 1 to Size()
// (see QORListVal). Locate compares texts exactly.
#pragma once

#include "QORListVal.h"
#include "QORString.h"

class QORListValQORString : public QORListVal<QORString> {
 public:
  using QORListVal::QORListVal;
};
