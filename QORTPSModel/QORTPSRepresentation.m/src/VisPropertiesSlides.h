// The host's slide services in the visual properties of model objects: a
// read is answered by the slides first, a write is recorded by them.
#pragma once

#include "QORVisPropertiesValues.h"

class QORBaseUnknown;
class QORExtIVisProperties;

// The slides' answer to a read on behalf of iExtension: S_OK when they hold
// the values (oValues written), a failure when they are closed or hold none.
HRESULT ReadFromSlides(QORBaseUnknown* iExtension, QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                       int iGeomType, unsigned iSubType, int iFlag);
// Lets open slides record a write (their answer is not used).
void RecordInSlides(QORBaseUnknown* iExtension, const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType,
                    int iGeomType, unsigned iSubType, int iFlag);

// A read answered by the slides first, else by the adapter's own operation
// on iAdapter; a write recorded by the slides, then the adapter's own write
// (its result).
HRESULT ReadSlidesThenAdapter(QORExtIVisProperties* iAdapter, QORVisPropertiesValues& oValues,
                              QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType, int iFlag);
HRESULT WriteSlidesThenAdapter(QORExtIVisProperties* iAdapter, const QORVisPropertiesValues& iValues,
                               QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType, int iFlag);
