// A drafting element that carries leaders. The module answers it on the
// annotation types that carry leaders.
//
//   GetLeaderCount(oCount)          the number of leaders of the element.
//   GetLeader(iIndex, oLeader)      the leader at iIndex, from 1 (reference
//                                   for the caller); it answers
//                                   QORIDftLeader, whose GetIndex gives the
//                                   index to read its point with.
//   GetLeaderPoint(iIndex, oPoint)  the anchor point of that leader in the
//                                   annotation's 2D frame.
#pragma once

#include "QORInterface.h"
#include "QORMathPoint2D.h"

#define QORIDftElementWithLeader_OPERATIONS(OP)                                     \
  OP(HRESULT, GetLeaderCount, (int* oCount), (oCount))                              \
  OP(HRESULT, GetLeader, (int iIndex, QORBaseUnknown** oLeader), (iIndex, oLeader)) \
  OP(HRESULT, GetLeaderPoint, (int iIndex, QORMathPoint2D* oPoint), (iIndex, oPoint))
QOR_DECLARE_INTERFACE(QORIDftElementWithLeader, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDftElementWithLeader_OPERATIONS)
