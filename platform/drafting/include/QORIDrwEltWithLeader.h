// A drafting element that carries leaders, numbered from 1.
//
//   GetLeader(iIndex)          the leader at iIndex, null when there is none.
//   GetLeaderCount()           the number of leaders.
//   RemoveLeaderAt(iIndex)     removes the leader at iIndex.
//   RemoveLeader(iLeader)      removes that leader (a QORIDrwLeader handle).
// The other operations are named "Operation" plus their order; the module
// passes them on without relying on their meaning ("pointer": an address
// passed through; Operation3 takes a leader handle by value).
#pragma once

#include "QORIDrwLeader.h"
#include "QORInterface.h"
#include "QORMathPoint2D.h"
#include "QORVar.h"

// clang-format off
#define QORIDrwEltWithLeader_OPERATIONS(OP) \
  OP(QORIDrwLeader_var, GetLeader, (int iIndex), (iIndex)) \
  OP(int, GetLeaderCount, (), ()) \
  OP(void, Operation3, (QORBaseUnknown_var iLeader), (iLeader)) \
  OP(HRESULT, Operation4, (int iFirst, void* iSecond, int iThird, void* iFourth), (iFirst, iSecond, iThird, iFourth)) \
  OP(void, RemoveLeaderAt, (int iIndex), (iIndex)) \
  OP(void, RemoveLeader, (QORBaseUnknown_var iLeader), (iLeader)) \
  OP(HRESULT, Operation7, (unsigned char iFlag), (iFlag)) \
  OP(HRESULT, Operation8, (void* iArgument), (iArgument)) \
  OP(void, Operation9, (void* iFirst, void* iSecond), (iFirst, iSecond)) \
  OP(QORMathPoint2D, Operation10, (int iIndex), (iIndex)) \
  OP(HRESULT, Operation11, (void* iArgument), (iArgument)) \
  OP(HRESULT, Operation12, (void* iFirst, void* iSecond), (iFirst, iSecond)) \
  OP(HRESULT, Operation13, (void* iArgument), (iArgument)) \
  OP(HRESULT, Operation14, (unsigned char iFlag), (iFlag))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwEltWithLeader, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwEltWithLeader_OPERATIONS)
