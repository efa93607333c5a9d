// A complex drafting text: two operations passed through by the module
// without relying on their meaning. Operation16 takes a string by value (the
// component gets its own copy); Operation17's address argument points to the
// text's own data (QORDftComplexTextData, never defined here).
#pragma once

#include "QORInterface.h"
#include "QORUnicodeString.h"

struct QORDftComplexTextData;

#define QORIDftComplexText_OPERATIONS(OP)                         \
  OP(HRESULT, Operation16, (QORUnicodeString iString), (iString)) \
  OP(HRESULT, Operation17, (QORDftComplexTextData * iData), (iData))
QOR_DECLARE_INTERFACE(QORIDftComplexText, QORBaseUnknown, "QORDraftingInterfaces", QORIDftComplexText_OPERATIONS)
