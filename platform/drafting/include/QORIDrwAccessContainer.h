// The drafting access container of an annotation set.
//
//   GetComponent(iid, oComponent)   the container's component answering iid
//                                   (reference for the caller); E_FAIL when none.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDrwAccessContainer_OPERATIONS(OP) \
  OP(HRESULT, GetComponent, (const QORIID& iid, QORBaseUnknown** oComponent), (iid, oComponent))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwAccessContainer, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwAccessContainer_OPERATIONS)
