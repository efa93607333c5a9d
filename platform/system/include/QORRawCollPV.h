// A list of raw pointers, positions from 1 to Size() (see QORListVal). The
// list owns nothing: it neither frees nor releases what its entries point
// to. Where entries carry references or owned blocks, the code that fills
// the list says who releases or frees them.
#pragma once

#include "QORListVal.h"

class QORRawCollPV : public QORListVal<void*> {
 public:
  using QORListVal::QORListVal;
};
