// The link state of an annotation to its geometry.
//
//   HasStaticGeometryLink(oHas)   1 when the annotation is linked to static
//                                 (not associative) geometry.
#pragma once

#include "QORInterface.h"

#define QORIZEKTPS_OPERATIONS(OP) OP(HRESULT, HasStaticGeometryLink, (int* oHas), (oHas))
QOR_DECLARE_INTERFACE(QORIZEKTPS, QORBaseUnknown, "QORTPSInterfaces", QORIZEKTPS_OPERATIONS)
