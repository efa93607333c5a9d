// Geometry of the part's boundary representation: the feature that made it.
//
//   GetFeature(oFeature)   the feature (reference for the caller); null when none.
#pragma once

#include "QORInterface.h"

#define QORIMfBRep_OPERATIONS(OP) OP(HRESULT, GetFeature, (QORBaseUnknown * *oFeature), (oFeature))
QOR_DECLARE_INTERFACE(QORIMfBRep, QORBaseUnknown, "QORMechanicalModelerInterfaces", QORIMfBRep_OPERATIONS)
