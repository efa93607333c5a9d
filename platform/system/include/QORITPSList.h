// The host's list of annotation components, reference-counted. Indexes start
// at 0; counts and indexes are ints.
//
//   Count(oCount)          the number of items.
//   Item(index, oItem)     the item at index as it was added, with a new
//                          reference for the caller (items need not answer
//                          QORITPS: drawing components are kept in such lists).
//   GetTPS(index, oTPS)    the item at index as QORITPS, with a new reference;
//                          E_NOINTERFACE and null when the item does not answer it.
//   AddTPS(index, item)    inserts the item so that it stands at index (0 to
//                          Count; Count appends); the list takes a reference.
//
// Failures: a null out-pointer gives E_POINTER; an index outside the list (or,
// for AddTPS, outside 0 to Count) or a null item gives E_INVALIDARG and
// changes nothing; a failing query sets its out-pointer to null.
#pragma once

#include "QORInterface.h"

// QORITPS is declared by the annotation model; items are asked for it by its
// identifier, QORMakeIID("QORITPS").
class QORITPS;

#define QORITPSList_OPERATIONS(OP)                                         \
  OP(HRESULT, Count, (int* oCount), (oCount))                              \
  OP(HRESULT, Item, (int iIndex, QORBaseUnknown** oItem), (iIndex, oItem)) \
  OP(HRESULT, GetTPS, (int iIndex, QORITPS** oTPS), (iIndex, oTPS))        \
  OP(HRESULT, AddTPS, (int iIndex, QORBaseUnknown* iItem), (iIndex, iItem))
QOR_DECLARE_INTERFACE(QORITPSList, QORBaseUnknown, "QORSystemFramework", QORITPSList_OPERATIONS)

// A new empty list (reference for the caller), or a copy of the items of
// iCopyOf when it is given. E_POINTER for a null out-pointer, E_OUTOFMEMORY
// when the list cannot be made (the out-pointer is then null).
HRESULT QORCreateQORITPSList(QORITPSList** oList);
HRESULT QORCreateQORITPSList(QORITPSList* iCopyOf, QORITPSList** oList);
