// The drafting factory of a drawing: makes patterns.
//   CreatePattern(iid, oPattern)     a new pattern answering the kind's
//                                    interface (QORIDrwHatchingPattern, ...;
//                                    reference for the caller); E_INVALIDARG
//                                    for an interface that is no pattern kind.
//   CreatePlainPattern(oPattern)     a new plain pattern (QORIDrwPattern only).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDrwFactory_OPERATIONS(OP) \
  OP(HRESULT, CreatePattern, (const QORIID& iKind, QORBaseUnknown** oPattern), (iKind, oPattern)) \
  OP(HRESULT, CreatePlainPattern, (QORBaseUnknown** oPattern), (oPattern))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwFactory, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwFactory_OPERATIONS)
