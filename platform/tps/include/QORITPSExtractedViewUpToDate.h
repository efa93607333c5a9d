// The mark that a view changed for the drawing update.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSExtractedViewUpToDate_OPERATIONS(OP)             \
  OP(HRESULT, SetUpToDate, (unsigned char iUpToDate), (iUpToDate)) \
  OP(HRESULT, Operation17, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSExtractedViewUpToDate, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSExtractedViewUpToDate_OPERATIONS)
