// The data block that the private-text operations of a drafting text take:
// here, the text a call hands to the drafting text (a tag that operation 24
// appends to the text's string).
#pragma once

#include "QORUnicodeString.h"

struct QORDrwPrivateTextData {
  QORUnicodeString text;
};
