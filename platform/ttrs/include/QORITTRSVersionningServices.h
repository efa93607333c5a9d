// The versioning services of the surface-set model: the levels at which the
// data of an object was written.
//
//   GetVersioningLevels(iObject, oFirst, oLevel)   the object's first level and its
//                                                  surface-set versioning level.
//   GetVersion(iObject, oFirst, oSecond)           the same pair under its other name
//                                                  (slot 18: the level pair of an annotation);
//                                                  oSecond may be null (only the first level is read).
//   GetCreationLevel(iObject, oFirst, oSecond, oThird, oFourth)   (slot 17) the
//       level the object was created at, three ints and a fourth (oFourth may
//       be null); E_FAIL for an object whose creation level is not known.
//   IsOlderThan(iObject, iFirst, iSecond, iThird, oOlder)   (slot 20) 1 when
//       the object's creation level comes before the level given (compared
//       first, second, third), else 0; E_FAIL (answer untouched) for an
//       object whose creation level is not known.
//   GetVersion(iObject, oMajor, oMinor, oThird, 0) the same pair as the major and
//                                                  minor version; the third level
//                                                  is 0 (the model keeps two).
//
// The levels are those of the annotation set the object is (a set made by the
// platform), or of the set an object was written in
// (QORTPSSetObject::AddVersionedObject). E_INVALIDARG for a null object, E_POINTER for a
// null out-pointer, E_FAIL for an object whose levels the service cannot read (the outputs are then left as they were).
#pragma once

#include "QORInterface.h"

#define QORITTRSVersionningServices_OPERATIONS(OP)                                                                  \
  OP(HRESULT, GetVersioningLevels, (QORBaseUnknown * iObject, int* oFirst, int* oLevel), (iObject, oFirst, oLevel)) \
  OP(HRESULT, GetVersion, (QORBaseUnknown * iObject, int* oFirst, int* oSecond), (iObject, oFirst, oSecond))        \
  OP(HRESULT, GetCreationLevel, (QORBaseUnknown * iObject, int* oFirst, int* oSecond, int* oThird, int* oFourth),   \
     (iObject, oFirst, oSecond, oThird, oFourth))                                                                   \
  OP(HRESULT, IsOlderThan, (QORBaseUnknown * iObject, int iFirst, int iSecond, int iThird, unsigned char* oOlder),  \
     (iObject, iFirst, iSecond, iThird, oOlder))                                                                    \
  OP(HRESULT, GetVersion, (QORBaseUnknown * iObject, int* oMajor, int* oMinor, int* oThird, int iReserved),         \
     (iObject, oMajor, oMinor, oThird, iReserved))
QOR_DECLARE_INTERFACE(QORITTRSVersionningServices, QORBaseUnknown, "QORTTRSInterfaces",
                      QORITTRSVersionningServices_OPERATIONS)

// A new versioning service (reference for the caller). E_POINTER for a null
// out-pointer, E_OUTOFMEMORY when it cannot be made. A test makes the
// creation fail with QORTTRSVersionningServicesFailCreation(true).
HRESULT CreateQORITTRSVersionningServices(QORITTRSVersionningServices** oServices);
void QORTTRSVersionningServicesFailCreation(bool iFail);
// The creation level of an object (known by its identity until it dies), and
// the reset of every creation level given and of the failure switch (in
// QORResetPlatform).
void QORTTRSVersionningServicesSetCreationLevel(QORBaseUnknown* iObject, int iFirst, int iSecond, int iThird,
                                                int iFourth);
void QORTTRSVersionningServicesReset();
