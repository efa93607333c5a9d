// A drafting element that carries leaders. The module answers it on the
// annotation types that carry leaders.
//
//   GetLeaderCount(oCount)          the number of leaders of the element.
//   GetLeader(iIndex, oLeader)      the leader at iIndex, from 1 (reference
//                                   for the caller); it answers
//                                   QORIDftLeader, whose GetIndex gives the
//                                   index to read its point with.
//   AddLeader(iMode, iPoint, oLeader, iFlag)
//                                   adds a leader anchored at iPoint (two
//                                   doubles) and hands it out (a reference
//                                   for the caller).
//   RemoveLeader(iIndex)            removes the leader at iIndex (from 1).
//   GetLeaderPoint(iIndex, oPoint)  the anchor point of that leader in the
//                                   annotation's 2D frame.
//   GetLeaderMode(oMode)            the element's leader mode, a byte (slot 25).
//   GetLeaderValue(iCode, oValue)   a value of the element's leaders by code
//                                   (slot 27).
//   SetExtensionVector(iX, iY)      the extension vector of its leader (slot 28).
#pragma once

#include "QORInterface.h"
#include "QORMathPoint2D.h"

// clang-format off
#define QORIDftElementWithLeader_OPERATIONS(OP)                                                          \
  OP(HRESULT, GetLeaderCount, (int* oCount), (oCount))                                                   \
  OP(HRESULT, GetLeader, (int iIndex, QORBaseUnknown** oLeader), (iIndex, oLeader))                      \
  OP(HRESULT, AddLeader, (int iMode, const double* iPoint, QORBaseUnknown** oLeader, int iFlag),         \
     (iMode, iPoint, oLeader, iFlag))                                                                    \
  OP(HRESULT, RemoveLeader, (int iIndex), (iIndex))                                                      \
  OP(HRESULT, GetLeaderPoint, (int iIndex, QORMathPoint2D* oPoint), (iIndex, oPoint))                    \
  OP(HRESULT, GetLeaderMode, (unsigned char* oMode), (oMode))                                            \
  OP(HRESULT, GetLeaderValue, (int iCode, double* oValue), (iCode, oValue))                              \
  OP(HRESULT, SetExtensionVector, (double iX, double iY), (iX, iY))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftElementWithLeader, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDftElementWithLeader_OPERATIONS)
