// A group of annotations laid out together (a dimension and the annotations
// associated with it).
//
//   GetMembers(oMembers)   appends the members of the group, in order (a list
//                          from 1, each entry a reference).
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

#define QORIZEKAssociativeGroup_OPERATIONS(OP) \
  OP(HRESULT, GetMembers, (QORListValQORBaseUnknown_var & oMembers), (oMembers))
QOR_DECLARE_INTERFACE(QORIZEKAssociativeGroup, QORBaseUnknown, "QORTPSInterfaces", QORIZEKAssociativeGroup_OPERATIONS)
