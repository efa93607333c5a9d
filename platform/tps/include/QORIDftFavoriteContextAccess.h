// The favourite context of a drawing document: the component and objects a
// drawing of the document is made in, when that context applies.
//
//   TestFavoriteContext()            0 when the document's favourite context
//                                    applies; another value otherwise.
//   GetFavoriteComponent(oComponent) the component of the favourite context (a
//                                    reference); E_FAIL and null when none.
//   GetFavoriteObjects(oObjects)     appends the objects of the favourite context.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

// clang-format off
#define QORIDftFavoriteContextAccess_OPERATIONS(OP) \
  OP(int, TestFavoriteContext, (), ()) \
  OP(HRESULT, GetFavoriteComponent, (QORBaseUnknown** oComponent), (oComponent)) \
  OP(HRESULT, GetFavoriteObjects, (QORListValQORBaseUnknown_var& oObjects), (oObjects))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftFavoriteContextAccess, QORBaseUnknown, "QORDraftingGenInterfaces",
                      QORIDftFavoriteContextAccess_OPERATIONS)
