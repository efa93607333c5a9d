// What the drawing generator reads of a view it extracts: two integers for
// a generation context (the module answers it on views).
//
//   GetExtractableInfo(ioContext, oFirst, oSecond)
#pragma once

#include "QORInterface.h"
#include "QORVar.h"

#define QORIDftExtractableViewInfo_OPERATIONS(OP)                                                        \
  OP(void, GetExtractableInfo, (QORBaseUnknown_var & ioContext, int* oFirst, int* oSecond), \
     (ioContext, oFirst, oSecond))
QOR_DECLARE_INTERFACE(QORIDftExtractableViewInfo, QORBaseUnknown, "QORDraftingGenInterfaces",
                      QORIDftExtractableViewInfo_OPERATIONS)
