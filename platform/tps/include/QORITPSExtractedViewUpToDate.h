// The mark a view of the model carries for the drawing update: SetUpToDate
// raises the view's stamp (the flag is handed on to the views it shows);
// Operation17 is not used by the module's callers.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSExtractedViewUpToDate_OPERATIONS(OP) \
  OP(HRESULT, SetUpToDate, (unsigned char iFlag), (iFlag)) \
  OP(HRESULT, Operation17, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSExtractedViewUpToDate, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSExtractedViewUpToDate_OPERATIONS)
