// What a reference geometric element tells the visual properties of the
// area that holds it.
//
//   IsConcerned(oConcerned)              1 when the element takes the area's
//                                        visual properties, else 0.
//   GetVisualTargets(oVisual, oEvents)   the object whose visual properties
//                                        show the element and the object whose
//                                        model events tell of it (references
//                                        for the caller; null when none).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIRGEGeomServicesForVisProperties_OPERATIONS(OP)                                       \
  OP(HRESULT, IsConcerned, (unsigned char* oConcerned), (oConcerned))                            \
  OP(HRESULT, GetVisualTargets, (QORBaseUnknown** oVisual, QORBaseUnknown** oEvents), (oVisual, oEvents))
// clang-format on
QOR_DECLARE_INTERFACE(QORIRGEGeomServicesForVisProperties, QORBaseUnknown, "QORTTRSInterfaces",
                      QORIRGEGeomServicesForVisProperties_OPERATIONS)
