// The canonicity re-specification of a surface set: how the set was
// re-specified from its canonical form.
//
//   GetRespecState(oState)   the re-specification state; the surface-set model
//                            gives 0 (not re-specified), 1 (re-specified) or 2
//                            (re-specified and its link replaced).
//   GetCanonicalTTRS(oTTRS)  the canonical surface set (reference for the
//                            caller); null and S_FALSE when there is none.
//   GetCanonicityType(oType) how the set stands to its canonical form (0 to 3,
//                            the host's codes).
//   GetCanonicalSubType(oSubType)  the kind of canonical form (the host's codes).
//   GetCanonicityClass(oClass)   (slot 28) the canonicity class the set was
//                            re-specified to.
//   GetFeatureOfSizeSide(oSide)  (slot 30) the side of the set as a feature of
//                            size: 1 or 2 internal, -1 or -2 external, 0 none.
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "QORInterface.h"

#define QORITTRSCanonicityRespec_OPERATIONS(OP)                     \
  OP(HRESULT, GetRespecState, (int* oState), (oState))              \
  OP(HRESULT, GetCanonicalTTRS, (QORBaseUnknown * *oTTRS), (oTTRS)) \
  OP(HRESULT, GetCanonicityType, (int* oType), (oType))             \
  OP(HRESULT, GetCanonicalSubType, (int* oSubType), (oSubType))     \
  OP(HRESULT, GetCanonicityClass, (int* oClass), (oClass))         \
  OP(HRESULT, GetFeatureOfSizeSide, (int* oSide), (oSide))
QOR_DECLARE_INTERFACE(QORITTRSCanonicityRespec, QORBaseUnknown, "QORTTRSInterfaces",
                      QORITTRSCanonicityRespec_OPERATIONS)
