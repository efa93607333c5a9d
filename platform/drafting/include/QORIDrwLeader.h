// A drafting leader: a polyline from its annotation (the first drafting link)
// to what it points at (the second drafting link), with a symbol at its end.
//
//   GetLeaderKind()              the leader's kind, as the drafting model keeps it.
//   SetSymbolCode(iCode)         the symbol code of the leader's end (given by
//                                address).
//   GetSymbolCode()              the current symbol code.
//   GetPointCount()              the number of points of the polyline.
//   GetPoint(oPoint, iIndex)     the point at iIndex (from 1) as two doubles;
//                                E_FAIL for an index out of range.
//   SetPoint(iIndex, iX, iY)     moves the point at iIndex (from 1).
//   GetFirstLink(oLink)          the link of the leader's first end (a
//                                reference for the caller), or null and S_FALSE.
//   GetSecondLink(oLink)         the link of the leader's second end (a reference
//                                for the caller), or null and S_FALSE when it
//                                has none.
//   GetLinkedObject(oObject)     the object the leader is linked to (a reference
//                                for the caller), or null and S_FALSE.
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORInterface.h"

// clang-format off
#define QORIDrwLeader_OPERATIONS(OP)                                                     \
  OP(int, GetLeaderKind, (), ())                                                         \
  OP(HRESULT, SetSymbolCode, (int* iCode), (iCode))                                      \
  OP(int, GetSymbolCode, (), ())                                                         \
  OP(int, GetPointCount, (), ())                                                         \
  OP(HRESULT, GetPoint, (double* oPoint, int iIndex), (oPoint, iIndex))                  \
  OP(HRESULT, SetPoint, (int iIndex, double iX, double iY), (iIndex, iX, iY))            \
  OP(HRESULT, GetFirstLink, (DrwLinkA * *oLink), (oLink))                                \
  OP(HRESULT, GetSecondLink, (DrwLinkB * *oLink), (oLink))                               \
  OP(HRESULT, GetLinkedObject, (QORBaseUnknown * *oObject), (oObject))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwLeader, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwLeader_OPERATIONS)
