// The ISO 14405 size modifiers of a semantic dimension: up to two size
// specifications (0 and 1), each with three modifier codes (positions 0 to
// 2), the slash values, the restricted areas of a specific cross section, the
// intersection plane and direction feature indicators, and the state of the
// modifier the common-tolerance rules read.
//
//   GetModifierCode(position, oCode, specification)   (slot 18)
//   GetSlashParameter(index, oParameter)    (slot 20) the slash value of index
//                                           0 or 1, a knowledge parameter
//                                           (QORIJvdParm; reference for the caller)
//   GetRestrictedAreas(specification, oAreas)   (slot 22) appended to the list
//   GetIntersectionPlaneSymbol(oSymbol)     (slot 51)
//   GetIntersectionPlaneDatum(oDatum)       (slot 53) reference for the caller
//   GetDirectionFeatureSymbol(oSymbol)      (slot 59)
//   GetDirectionFeatureDatum(oDatum)        (slot 61) reference for the caller
//   GetModifierState(oState)                (slot 68) 1 when the modifier is set
//
// A null out-pointer gives E_POINTER; a value the dimension lacks E_FAIL
// (objects: null).
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

// clang-format off
#define QORIZEKISOSizesModifiers_OPERATIONS(OP)                                                               \
  OP(HRESULT, GetModifierCode, (int iPosition, int* oCode, int iSpecification),                             \
     (iPosition, oCode, iSpecification))                                                                     \
  OP(HRESULT, GetSlashParameter, (int iIndex, QORBaseUnknown** oParameter), (iIndex, oParameter))            \
  OP(HRESULT, GetRestrictedAreas, (int iSpecification, QORListValQORBaseUnknown_var* oAreas),               \
     (iSpecification, oAreas))                                                                               \
  OP(HRESULT, GetIntersectionPlaneSymbol, (int* oSymbol), (oSymbol))                                        \
  OP(HRESULT, GetIntersectionPlaneDatum, (QORBaseUnknown** oDatum), (oDatum))                               \
  OP(HRESULT, GetDirectionFeatureSymbol, (int* oSymbol), (oSymbol))                                         \
  OP(HRESULT, GetDirectionFeatureDatum, (QORBaseUnknown** oDatum), (oDatum))                                \
  OP(HRESULT, GetModifierState, (int* oState), (oState))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKISOSizesModifiers, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKISOSizesModifiers_OPERATIONS)

// The modifier management of a dimension with a common feature or a
// repeated feature: GetModifierCodes (slot 19) gives the codes M1 and M2;
// IsRepetitionDisplayChecked (slot 23) answers 1 when the display of the
// repetitive feature identifier is to be checked (asked with whether the
// standard's ISO flag is 0).
// clang-format off
#define QORITPSUFCFNxDimModifierMngt_OPERATIONS(OP) \
  OP(HRESULT, GetModifierCodes, (int* oM1, int* oM2), (oM1, oM2)) \
  OP(int, IsRepetitionDisplayChecked, (unsigned char iIsoFlagIsZero, int iReserved), (iIsoFlagIsZero, iReserved))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSUFCFNxDimModifierMngt, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSUFCFNxDimModifierMngt_OPERATIONS)
