// The leaders of an annotation as the annotation model handles them: 2D
// leaders of its drafting component, 3D leaders, and the leaders they carry.
//
//   GetLeaders(oLeaders)              every leader, depth first, as
//                                     QORIZEKDrwAnnLeader.
//   RemoveAllLeaders()                removes the 2D and the 3D leaders.
//   RemoveLeader(iLeader, iDetach)    removes one leader (E_INVALIDARG for
//                                     null), detaching the surface sets it
//                                     pointed at when asked.
//   RemoveLeaderAt(iIndex, iDetach)   removes the 2D leader at iIndex (from 1).
//   HasOnly3DLeaders()                true when every leader is a 3D one.
#pragma once

#include "QORInterface.h"
#include "QOROmxBaseVector.h"

// clang-format off
#define QORIZEKEltWithLeader_OPERATIONS(OP) \
  OP(HRESULT, GetLeaders, (QOROmxBaseVector & oLeaders), (oLeaders)) \
  OP(HRESULT, RemoveAllLeaders, (), ()) \
  OP(HRESULT, RemoveLeader, (QORBaseUnknown * iLeader, unsigned char iDetachSurfaces), (iLeader, iDetachSurfaces)) \
  OP(void, RemoveLeaderAt, (int iIndex, unsigned char iDetachSurfaces), (iIndex, iDetachSurfaces)) \
  OP(unsigned char, HasOnly3DLeaders, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKEltWithLeader, QORBaseUnknown, "QORTPSInterfaces", QORIZEKEltWithLeader_OPERATIONS)
