// A view of the drawing generator: a generated drawing view and the views it
// is made of.
//
//   GetViewAt(index, oView)        the view's sub-view at an index from 0 (a
//                                  reference for the caller); E_FAIL and null
//                                  past the last one.
//   GetProjectionPlane(oPlane)     a new plane (the caller deletes it): the
//                                  plane the view projects onto; E_FAIL and
//                                  null when it has none.
#pragma once

#include "QORInterface.h"
#include "QORMathPlane.h"

// clang-format off
#define QORIDftGenView_OPERATIONS(OP) \
  OP(HRESULT, GetViewAt, (int iIndex, QORBaseUnknown** oView), (iIndex, oView)) \
  OP(HRESULT, GetProjectionPlane, (QORMathPlane** oPlane), (oPlane))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftGenView, QORBaseUnknown, "QORDraftingGenInterfaces", QORIDftGenView_OPERATIONS)
