// Interfaces of a geometric tolerance of the annotation model.
//
// QORITPSToleranceZone: GetValue(iIndex, oValue) the zone's value (index 1:
//   the tolerance value); GetZoneForm(oForm) the host's code of the zone's
//   form.
// QORITPSCompositeTolerance: GetSecondSegmentValue(oValue),
//   GetThirdSegmentValue(oValue), the values of a composite tolerance's lower
//   segments.
// QORITPSAssociatedRefFrame: GetReferenceFrame(oFrame), the datum reference
//   frame of the tolerance (a reference for the caller; null when none).
// QORITPSDynamicProfile: GetFirstFlag, GetSecondFlag, GetThirdFlag (oFlag),
//   the three flags of a dynamic profile (1 set).
// QORITPSShiftedProfileTolerance: presence only.
// QORITPSTolerancePerUnitBasisRestrictiveValue: GetValue(oValue), the
//   restrictive value of a tolerance per unit basis.
// QORITPSUnitBasisRefinement: GetRefinementFlag(oFlag) (1: the unit basis is
//   refined), GetRefinementValueType(oType) (1: a named value).
// QORITPSToleranceUnitBasisValue: GetValues(oLength, oWidth), the length and
//   the width of the unit basis.
// E_POINTER for a null out-pointer.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSToleranceZone_OPERATIONS(OP)                                   \
  OP(HRESULT, GetValue, (int iIndex, double* oValue), (iIndex, oValue))        \
  OP(HRESULT, GetZoneForm, (int* oForm), (oForm))
QOR_DECLARE_INTERFACE(QORITPSToleranceZone, QORBaseUnknown, "QORTPSInterfaces", QORITPSToleranceZone_OPERATIONS)

#define QORITPSCompositeTolerance_OPERATIONS(OP)                              \
  OP(HRESULT, GetSecondSegmentValue, (double* oValue), (oValue))               \
  OP(HRESULT, GetThirdSegmentValue, (double* oValue), (oValue))
QOR_DECLARE_INTERFACE(QORITPSCompositeTolerance, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSCompositeTolerance_OPERATIONS)

#define QORITPSAssociatedRefFrame_OPERATIONS(OP)                              \
  OP(HRESULT, GetReferenceFrame, (QORBaseUnknown** oFrame), (oFrame))
QOR_DECLARE_INTERFACE(QORITPSAssociatedRefFrame, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSAssociatedRefFrame_OPERATIONS)

#define QORITPSDynamicProfile_OPERATIONS(OP)                                  \
  OP(HRESULT, GetFirstFlag, (int* oFlag), (oFlag))                             \
  OP(HRESULT, GetSecondFlag, (int* oFlag), (oFlag))                            \
  OP(HRESULT, GetThirdFlag, (int* oFlag), (oFlag))
QOR_DECLARE_INTERFACE(QORITPSDynamicProfile, QORBaseUnknown, "QORTPSInterfaces", QORITPSDynamicProfile_OPERATIONS)

#define QORITPSShiftedProfileTolerance_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORITPSShiftedProfileTolerance, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSShiftedProfileTolerance_OPERATIONS)

#define QORITPSTolerancePerUnitBasisRestrictiveValue_OPERATIONS(OP)           \
  OP(HRESULT, GetValue, (double* oValue), (oValue))
QOR_DECLARE_INTERFACE(QORITPSTolerancePerUnitBasisRestrictiveValue, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSTolerancePerUnitBasisRestrictiveValue_OPERATIONS)

#define QORITPSUnitBasisRefinement_OPERATIONS(OP)                             \
  OP(HRESULT, GetRefinementFlag, (unsigned char* oFlag), (oFlag))             \
  OP(HRESULT, GetRefinementValueType, (int* oType), (oType))
QOR_DECLARE_INTERFACE(QORITPSUnitBasisRefinement, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSUnitBasisRefinement_OPERATIONS)

#define QORITPSToleranceUnitBasisValue_OPERATIONS(OP)                         \
  OP(HRESULT, GetValues, (double* oLength, double* oWidth), (oLength, oWidth))
QOR_DECLARE_INTERFACE(QORITPSToleranceUnitBasisValue, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSToleranceUnitBasisValue_OPERATIONS)
// clang-format on
