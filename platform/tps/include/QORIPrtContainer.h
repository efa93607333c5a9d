// The container of a part's features.
//
//   GetPart(oPart)   the part (reference for the caller); null when none.
//   ListMembersAnswering(iInterfaceName, oMembers)   appends to the list the
//                    members that answer the interface of that name, in order.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

// clang-format off
#define QORIPrtContainer_OPERATIONS(OP) \
  OP(HRESULT, GetPart, (QORBaseUnknown** oPart), (oPart)) \
  OP(HRESULT, ListMembersAnswering, (const char* iInterfaceName, QORListValQORBaseUnknown_var* oMembers), (iInterfaceName, oMembers))
// clang-format on
QOR_DECLARE_INTERFACE(QORIPrtContainer, QORBaseUnknown, "QORPartInterfaces", QORIPrtContainer_OPERATIONS)
