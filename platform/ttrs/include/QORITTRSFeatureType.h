// The feature types of a surface set in a reading of the standard.
//
//   GetFeatureTypes(oTypes, iMode)   replaces the list's contents with the
//                                    feature types (positions from 1, oldest
//                                    first); mode 0 the ISO reading, 1 the ASME
//                                    reading, 2 the reference feature types.
//                                    E_POINTER for a null list, E_INVALIDARG for
//                                    another mode.
#pragma once

#include "QORInterface.h"
#include "QORRawCollint.h"

#define QORITTRSFeatureType_OPERATIONS(OP) \
  OP(HRESULT, GetFeatureTypes, (QORRawCollint * oTypes, int iMode), (oTypes, iMode))
QOR_DECLARE_INTERFACE(QORITTRSFeatureType, QORBaseUnknown, "QORTTRSInterfaces", QORITTRSFeatureType_OPERATIONS)
