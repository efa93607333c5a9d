// A drafting leader.
//
//   GetSecondLink(oLink)   the link of the leader's second end (a reference for
//                          the caller), or null and S_FALSE when it has none.
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "DrwLinkB.h"
#include "QORInterface.h"

#define QORIDrwLeader_OPERATIONS(OP) OP(HRESULT, GetSecondLink, (DrwLinkB * *oLink), (oLink))
QOR_DECLARE_INTERFACE(QORIDrwLeader, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwLeader_OPERATIONS)
