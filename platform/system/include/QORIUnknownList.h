// The host's list of interface pointers, reference-counted. Indexes start at 0.
//
//   Count(oCount)       the number of items.
//   Item(index, oItem)  the item at index, with a new reference for the caller.
//   Add(index, item)    inserts the item so that it stands at index (0 to
//                       Count; Count appends); the list takes a reference.
//
// Failures: a null out-pointer gives E_POINTER; an index outside the list
// (or, for Add, beyond Count) or a null item to add gives E_INVALIDARG and
// changes nothing; a failing Item sets its out-pointer to null.
// New lists: a QORIUnknownListImpl, asked for this interface.
#pragma once

#include "QORInterface.h"

#define QORIUnknownList_OPERATIONS(OP)                                          \
  OP(HRESULT, Count, (unsigned* oCount), (oCount))                              \
  OP(HRESULT, Item, (unsigned iIndex, QORBaseUnknown** oItem), (iIndex, oItem)) \
  OP(HRESULT, Add, (unsigned iIndex, QORBaseUnknown* iItem), (iIndex, iItem))
QOR_DECLARE_INTERFACE(QORIUnknownList, QORBaseUnknown, "QORSystemFramework", QORIUnknownList_OPERATIONS)
