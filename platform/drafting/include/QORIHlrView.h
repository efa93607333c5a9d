// The hidden-line-removal view of a generated drawing view: what it drew.
//
//   Prepare(mode)                       readies the view's draw items and shapes
//                                       for reading (recorded).
//   GetDrawItems(oItems, geometry, link)   appends the draw items generated
//                                       from any of the geometry (elements by
//                                       identity; a null link: any link).
//   GetShapes(oShapes)                  appends the view's generated shapes.
#pragma once

#include <vector>

#include "QORIDftLinkableObject.h"
#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

// The geometry whose draw items are asked for (no reference held).
using QORListPtrQORGeometry = std::vector<QORBaseUnknown*>;
using QORListValQORIDrawItem_var = QORListValQORBaseUnknown_var;

// clang-format off
#define QORIHlrView_OPERATIONS(OP) \
  OP(HRESULT, Prepare, (int iMode), (iMode)) \
  OP(HRESULT, GetDrawItems, (QORListValQORIDrawItem_var& oItems, const QORListPtrQORGeometry& iGeometry, const QORIDftLinkableObject_var& iLink), (oItems, iGeometry, iLink)) \
  OP(HRESULT, GetShapes, (QORListValQORBaseUnknown_var& oShapes), (oShapes))
// clang-format on
QOR_DECLARE_INTERFACE(QORIHlrView, QORBaseUnknown, "QORDraftingGenInterfaces", QORIHlrView_OPERATIONS)
