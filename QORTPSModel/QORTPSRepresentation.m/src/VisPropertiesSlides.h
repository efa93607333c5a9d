// The host's slide services in the visual properties of model objects: a
// read is answered by the slides first, a write is recorded by them.
#pragma once

#include "QORVisPropertiesValues.h"

class QORBaseUnknown;

// The slides' answer to a read on behalf of iExtension: S_OK when they hold
// the values (oValues written), a failure when they are closed or hold none.
HRESULT ReadFromSlides(QORBaseUnknown* iExtension, QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                       int iGeomType, unsigned iSubType, int iFlag);
// Lets open slides record a write (their answer is not used).
void RecordInSlides(QORBaseUnknown* iExtension, const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType,
                    int iGeomType, unsigned iSubType, int iFlag);
