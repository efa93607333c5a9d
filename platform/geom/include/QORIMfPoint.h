// A feature point of the modeler: a point given by its orientation (a frame
// whose origin is the point).
//
//   GetPosition(oPosition, oOrientation)   the point's coordinates, and the
//                                          orientation object it was read
//                                          from (a reference for the caller,
//                                          who releases it; may be passed null).
//
// Failures: a null position gives E_POINTER.
#pragma once

#include "QORInterface.h"

#define QORIMfPoint_OPERATIONS(OP) \
  OP(HRESULT, GetPosition, (double oPosition[3], QORBaseUnknown** oOrientation), (oPosition, oOrientation))
QOR_DECLARE_INTERFACE(QORIMfPoint, QORBaseUnknown, "QORMfInterfaces", QORIMfPoint_OPERATIONS)
