// The trailing semantic of a dimension: UpdateTrailingSemantic writes the
// trailing modifier texts, given the after text of a block value (null
// without one).
#pragma once

#include "QORInterface.h"
#include "QORUnicodeString.h"

#define QORITPSDimensionTrailingSemantic_OPERATIONS(OP) \
  OP(HRESULT, UpdateTrailingSemantic, (const QORUnicodeString* iAfterText), (iAfterText))
QOR_DECLARE_INTERFACE(QORITPSDimensionTrailingSemantic, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSDimensionTrailingSemantic_OPERATIONS)
