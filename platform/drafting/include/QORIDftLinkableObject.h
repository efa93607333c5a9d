// The link of a generated element to what it was generated from (a link
// occurrence: the source object in its product context).
//
//   CompareWith(other)   0 when both links designate the same source in the
//                        same context (same source, root product, instance
//                        path and representation occurrence); 1 otherwise,
//                        also for a null other link.
//   GetProduct(oProduct) the root product of the link's context (a reference
//                        for the caller); E_FAIL and null when none.
#pragma once

#include "QORInterface.h"

class QORIDftLinkableObject;
// clang-format off
#define QORIDftLinkableObject_OPERATIONS(OP) \
  OP(int, CompareWith, (QORIDftLinkableObject* iOther), (iOther)) \
  OP(HRESULT, GetProduct, (QORBaseUnknown** oProduct), (oProduct))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftLinkableObject, QORBaseUnknown, "QORDraftingGenInterfaces",
                      QORIDftLinkableObject_OPERATIONS)
