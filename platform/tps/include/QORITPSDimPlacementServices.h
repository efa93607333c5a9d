// The host's size-dimension placement service (component 26 of
// QORTPSInstantiateComponent); the 3D visus ask it for the default layout
// ratio, in pixels per millimetre.
//
//   GetDefaultLayoutRatio(oRatio)
#pragma once

#include "QORInterface.h"

#define QORITPSDimPlacementServices_OPERATIONS(OP) OP(HRESULT, GetDefaultLayoutRatio, (float* oRatio), (oRatio))
QOR_DECLARE_INTERFACE(QORITPSDimPlacementServices, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSDimPlacementServices_OPERATIONS)
