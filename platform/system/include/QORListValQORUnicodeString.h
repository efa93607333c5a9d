// A list of strings, positions from 1 to Size() (see QORListVal). Locate
// compares texts exactly.
#pragma once

#include "QORListVal.h"
#include "QORUnicodeString.h"

class QORListValQORUnicodeString : public QORListVal<QORUnicodeString> {
 public:
  using QORListVal::QORListVal;
};
