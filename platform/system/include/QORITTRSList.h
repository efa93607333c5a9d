// The host's list of surface sets (TTRS), reference-counted. Indexes start at
// 0; counts and indexes are ints.
//
//   Count(oCount)          the number of items.
//   Item(index, oTTRS)     the item at index as QORITTRS, with a new reference;
//   GetTTRS(index, oTTRS)  the same query under its other name.
//                          E_NOINTERFACE and null when the item does not answer QORITTRS.
//   AddTTRS(index, item)   inserts the item so that it stands at index (0 to
//                          Count; Count appends); the list takes a reference.
//
// Failures: a null out-pointer gives E_POINTER; an index outside the list (or,
// for AddTTRS, outside 0 to Count) or a null item gives E_INVALIDARG and
// changes nothing; a failing query sets its out-pointer to null.
#pragma once

#include "QORInterface.h"

// QORITTRS is declared by the annotation model; items are asked for it by its
// identifier, QORMakeIID("QORITTRS").
class QORITTRS;

#define QORITTRSList_OPERATIONS(OP)                                     \
  OP(HRESULT, Count, (int* oCount), (oCount))                           \
  OP(HRESULT, Item, (int iIndex, QORITTRS** oTTRS), (iIndex, oTTRS))    \
  OP(HRESULT, GetTTRS, (int iIndex, QORITTRS** oTTRS), (iIndex, oTTRS)) \
  OP(HRESULT, AddTTRS, (int iIndex, QORBaseUnknown* iItem), (iIndex, iItem))
QOR_DECLARE_INTERFACE(QORITTRSList, QORBaseUnknown, "QORSystemFramework", QORITTRSList_OPERATIONS)

// A new empty list (reference for the caller), or a copy of the items of
// iCopyOf when it is given (a list made by these functions; another
// implementation gives E_INVALIDARG). E_POINTER for a null out-pointer,
// E_OUTOFMEMORY when the list cannot be made (the out-pointer is then null).
HRESULT QORCreateQORITTRSList(QORITTRSList** oList);
HRESULT QORCreateQORITTRSList(QORITTRSList* iCopyOf, QORITTRSList** oList);
