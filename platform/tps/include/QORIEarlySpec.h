// The early specification of a feature: creation of attributes in an
// attribute block and writes through a selection.
//
//   CreateAttribute(iBlock, iName, iKind, iFirst, iSecond)   creates the
//       integer attribute iName in the block iBlock (the three numbers are the
//       host's creation flags, kept as given); E_FAIL when it exists already,
//       E_POINTER for a null text.
//   Select(iName)                 selects the attribute for the next write;
//                                 E_FAIL when there is none of that name.
//   WriteInteger(iValue, iFlag)   writes iValue into the selected attribute;
//                                 E_FAIL when none is selected.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIEarlySpec_OPERATIONS(OP) \
  OP(HRESULT, CreateAttribute, (const char* iBlock, const char* iName, int iKind, int iFirst, int iSecond), \
     (iBlock, iName, iKind, iFirst, iSecond)) \
  OP(HRESULT, Select, (const char* iName), (iName)) \
  OP(HRESULT, WriteInteger, (int iValue, int iFlag), (iValue, iFlag))
// clang-format on
QOR_DECLARE_INTERFACE(QORIEarlySpec, QORBaseUnknown, "QORSpecInterfaces", QORIEarlySpec_OPERATIONS)
