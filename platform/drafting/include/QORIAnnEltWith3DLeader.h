// A 2D annotation element that carries 3D leaders (leaders drawn in space,
// from the annotation to its geometry), numbered from 1.
//
//   Operation16(iIndex)   the 3D leader at iIndex (a null handle when none).
//   Operation17()         the number of 3D leaders.
//   AddLeader(iMode, iPoint, oLeader, iFlag)
//                         adds a 3D leader anchored at iPoint (three doubles)
//                         and hands it out (a reference for the caller).
//   Operation19(iIndex)   removes the 3D leader at iIndex.
#pragma once

#include "QORInterface.h"
#include "QORVar.h"

// clang-format off
#define QORIAnnEltWith3DLeader_OPERATIONS(OP) \
  OP(QORBaseUnknown_var, Operation16, (int iIndex), (iIndex)) \
  OP(int, Operation17, (), ()) \
  OP(HRESULT, AddLeader, (int iMode, const double* iPoint, QORBaseUnknown** oLeader, int iFlag), (iMode, iPoint, oLeader, iFlag)) \
  OP(void, Operation19, (int iIndex), (iIndex))
// clang-format on
QOR_DECLARE_INTERFACE(QORIAnnEltWith3DLeader, QORBaseUnknown, "QORAnnotationInterfaces",
                      QORIAnnEltWith3DLeader_OPERATIONS)
