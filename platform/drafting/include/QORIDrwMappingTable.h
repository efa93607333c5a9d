// The mapping table between drafting and 3D objects of an annotation set.
//
//   TestState()           S_OK when the table is consistent, a failure otherwise.
//   ResetState(iRebuild)  resets the table's state.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDrwMappingTable_OPERATIONS(OP) \
  OP(HRESULT, TestState, (), ()) \
  OP(HRESULT, ResetState, (bool iRebuild), (iRebuild))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwMappingTable, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwMappingTable_OPERATIONS)
