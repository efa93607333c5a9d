// A product reference that can be navigated.
//
//   ListInstances(oInstances)   fills the list with the reference's instances,
//                               in order. E_POINTER for a null list.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

// clang-format off
#define QORIPLMNavReference_OPERATIONS(OP) \
  OP(HRESULT, ListInstances, (QORListValQORBaseUnknown_var* oInstances), (oInstances))
// clang-format on
QOR_DECLARE_INTERFACE(QORIPLMNavReference, QORBaseUnknown, "QORTPSInterfaces", QORIPLMNavReference_OPERATIONS)
