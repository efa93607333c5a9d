// Geometry of the part's boundary representation: the feature that made it.
//
//   GetFeature(oFeature)   the feature (reference for the caller); null when none.
//   Operation57()          the dimension of the geometry (2 a face, 1 a curve,
//                          0 a point); -1 when it is not known.
#pragma once

#include "QORInterface.h"

#define QORIMfBRep_OPERATIONS(OP)                                          \
  OP(HRESULT, GetFeature, (QORBaseUnknown * *oFeature), (oFeature)) \
  OP(short, Operation57, (), ())
QOR_DECLARE_INTERFACE(QORIMfBRep, QORBaseUnknown, "QORMechanicalModelerInterfaces", QORIMfBRep_OPERATIONS)
