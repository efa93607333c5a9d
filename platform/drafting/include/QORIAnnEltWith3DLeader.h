// A 2D annotation element that carries 3D leaders (leaders drawn in space,
// from the annotation to its geometry).
//
//   GetLeaderCount(oCount)   the number of 3D leaders.
#pragma once

#include "QORInterface.h"

#define QORIAnnEltWith3DLeader_OPERATIONS(OP) OP(HRESULT, GetLeaderCount, (int* oCount), (oCount))
QOR_DECLARE_INTERFACE(QORIAnnEltWith3DLeader, QORBaseUnknown, "QORAnnotationInterfaces",
                      QORIAnnEltWith3DLeader_OPERATIONS)
