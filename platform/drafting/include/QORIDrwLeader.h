// A drafting leader.
//
//   GetSecondLink(oLink)   the link of the leader's second end (a reference for
//                          the caller), or null and S_FALSE when it has none.
//   GetFirstLink(oLink)    the link of its first end, the same way.
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORInterface.h"

#define QORIDrwLeader_OPERATIONS(OP)                        \
  OP(HRESULT, GetSecondLink, (DrwLinkB * *oLink), (oLink)) \
  OP(HRESULT, GetFirstLink, (DrwLinkA * *oLink), (oLink))
QOR_DECLARE_INTERFACE(QORIDrwLeader, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwLeader_OPERATIONS)
