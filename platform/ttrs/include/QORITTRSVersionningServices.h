// The versioning services of the surface-set model: the levels at which the
// data of an object was written.
//
//   GetVersioningLevels(iObject, oFirst, oLevel)   the object's first level and its
//                                                  surface-set versioning level.
//   GetVersion(iObject, oFirst, oSecond)           the same pair under its other name.
//
// The levels are those of the annotation set the object is (a set made by the
// platform), or of the set an object was written in
// (QORTPSSetObject::AddVersionedObject). E_INVALIDARG for a null object, E_POINTER for a
// null out-pointer, E_FAIL for an object whose levels the service cannot read (the outputs are then left as they were).
#pragma once

#include "QORInterface.h"

#define QORITTRSVersionningServices_OPERATIONS(OP)                                                                  \
  OP(HRESULT, GetVersioningLevels, (QORBaseUnknown * iObject, int* oFirst, int* oLevel), (iObject, oFirst, oLevel)) \
  OP(HRESULT, GetVersion, (QORBaseUnknown * iObject, int* oFirst, int* oSecond), (iObject, oFirst, oSecond))
QOR_DECLARE_INTERFACE(QORITTRSVersionningServices, QORBaseUnknown, "QORTTRSInterfaces",
                      QORITTRSVersionningServices_OPERATIONS)

// A new versioning service (reference for the caller). E_POINTER for a null
// out-pointer, E_OUTOFMEMORY when it cannot be made. A test makes the
// creation fail with QORTTRSVersionningServicesFailCreation(true).
HRESULT CreateQORITTRSVersionningServices(QORITTRSVersionningServices** oServices);
void QORTTRSVersionningServicesFailCreation(bool iFail);
