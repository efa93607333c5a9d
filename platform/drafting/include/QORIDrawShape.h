// A generated shape of a drawing view (an area drawn with a pattern).
//
//   GetLink(oLink)             the link to what the shape was generated from
//                              (a reference); E_FAIL and null when none.
//   GetPattern(oPattern)       the shape's current pattern (reference); E_FAIL
//                              and null when none.
//   GetPatternState(oState)    the shape's pattern-state object
//                              (QORIDrwPatternState, reference); E_FAIL and
//                              null when none.
//   SetPattern(pattern)        the shape's new pattern.
//   Refresh()                  redraws the shape.
#pragma once

#include "QORIDftLinkableObject.h"
#include "QORInterface.h"

// clang-format off
#define QORIDrawShape_OPERATIONS(OP) \
  OP(HRESULT, GetLink, (QORIDftLinkableObject** oLink), (oLink)) \
  OP(HRESULT, GetPattern, (QORBaseUnknown** oPattern), (oPattern)) \
  OP(HRESULT, GetPatternState, (QORBaseUnknown** oState), (oState)) \
  OP(HRESULT, SetPattern, (QORBaseUnknown* iPattern), (iPattern)) \
  OP(HRESULT, Refresh, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrawShape, QORBaseUnknown, "QORDraftingGenInterfaces", QORIDrawShape_OPERATIONS)
