// The pattern state of a generated shape: how many times the user changed
// the shape's pattern by hand (a count above 0 protects it from being
// replaced), and the mark a request leaves once it applied its pattern.
//   GetCount(oCount)   the count.
//   Mark(value)        marks the state (recorded; the last value kept).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDrwPatternState_OPERATIONS(OP) \
  OP(HRESULT, GetCount, (int* oCount), (oCount)) \
  OP(HRESULT, Mark, (int iValue), (iValue))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwPatternState, QORBaseUnknown, "QORDraftingGenInterfaces", QORIDrwPatternState_OPERATIONS)
