// The host's slide services: the visual properties that slides capture and
// restore. Each operation takes the visual-property adapter that serves the
// request, then the request's own arguments.
//
//   GetPropertiesAtt   answers a read first; a failure lets the object answer.
//   SetPropertiesAtt   records a write.
#pragma once

#include "QORInterface.h"
#include "QORVisPropertiesValues.h"

// clang-format off
#define QORIUSMServices_OPERATIONS(OP)                                                                        \
  OP(HRESULT, GetPropertiesAtt, (QORBaseUnknown* iExtension, QORVisPropertiesValues& oValues,                 \
                                 QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType,          \
                                 int iFlag), (iExtension, oValues, iPropertyType, iGeomType, iSubType, iFlag)) \
  OP(HRESULT, SetPropertiesAtt, (QORBaseUnknown* iExtension, const QORVisPropertiesValues& iValues,           \
                                 QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType,          \
                                 int iFlag), (iExtension, iValues, iPropertyType, iGeomType, iSubType, iFlag))
// clang-format on
QOR_DECLARE_INTERFACE(QORIUSMServices, QORBaseUnknown, "QORUSMInterfaces", QORIUSMServices_OPERATIONS)
