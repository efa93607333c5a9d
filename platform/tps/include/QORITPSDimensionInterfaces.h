// Interfaces of the annotation model's dimensions.
//
// QORITPSDimensionLimits: GetLimits (slot 19: first and second limit, in the
//   model's units, radians for angles), GetNominalValue (slot 24); the kind
//   of the limits (GetLimitsKind: 1 two values, 3 a single value), the two
//   values written back (SetLimits), the single value read and written
//   (GetSingleLimit, SetSingleLimit); the tolerance class (GetToleranceClass,
//   slot 23: a wide string for the caller, freed with free).
// QORITPSAdvDim: an advanced dimension; GetKind, GetMode and SetMode.
// QORITPSGenerativeDimension: a dimension generated from the geometry;
//   OnDimensionTypeChange tells it that its drafting type changed.
// QORITPSChamferDimension: a chamfer dimension (presence only).
// QORIZEKOrientedDimension: Orient (slot 16) orients the dimension along a
//   surface set.
// QORIZEKSecondaryFormat: the secondary number format of a dimension;
//   GetPrecision (slot 22) and SetPrecision (slot 23), doubles.
// QORIZEKNumFormatMangement: FormatValue (slot 16) writes a value with the
//   dimension's number format (value, two options, out text).
// QORITPSAssociatedBasicDim: GetAssociatedBasicDims (slot 17), the basic
//   dimensions associated with a feature, as a new host list.
// QORIZEKExtendedCylinder: presence only.
// QORITPSProjectedToleranceZone: GetLength(oLength), the length of a
//   projected tolerance zone.
// QORITPSCurve: GetCurveValue (slot 18), a flag and a value of a curve.
#pragma once

#include "QORITTRS.h"
#include "QORRawCollPV.h"
#include "QORIUnknownList.h"
#include "QORInterface.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORITPSDimensionLimits_OPERATIONS(OP) \
  OP(HRESULT, GetLimits, (double* oFirst, double* oSecond), (oFirst, oSecond)) \
  OP(HRESULT, GetNominalValue, (double* oNominal), (oNominal)) \
  OP(HRESULT, GetLimitsKind, (int* oKind), (oKind)) \
  OP(HRESULT, SetLimits, (double iFirst, double iSecond), (iFirst, iSecond)) \
  OP(HRESULT, GetSingleLimit, (double* oValue), (oValue)) \
  OP(HRESULT, SetSingleLimit, (double iValue), (iValue)) \
  OP(HRESULT, GetToleranceClass, (char16_t** oClass), (oClass))
QOR_DECLARE_INTERFACE(QORITPSDimensionLimits, QORBaseUnknown, "QORTPSInterfaces", QORITPSDimensionLimits_OPERATIONS)

#define QORITPSAdvDim_OPERATIONS(OP) \
  OP(HRESULT, GetKind, (int* oKind), (oKind)) \
  OP(HRESULT, GetMode, (int* oMode), (oMode)) \
  OP(HRESULT, SetMode, (int iMode), (iMode))
QOR_DECLARE_INTERFACE(QORITPSAdvDim, QORBaseUnknown, "QORTPSInterfaces", QORITPSAdvDim_OPERATIONS)

#define QORITPSGenerativeDimension_OPERATIONS(OP)                                                          \
  OP(HRESULT, OnDimensionTypeChange, (), ())                                                               \
  OP(HRESULT, GetParameters, (QORRawCollPV** oParameters, QORBaseUnknown** oSecond), (oParameters, oSecond)) \
  OP(HRESULT, HandleParmEvent2, (), ())                                                                    \
  OP(HRESULT, HandleParmEvent1, (), ())                                                                    \
  OP(HRESULT, ReadState, (int* oFirst, int* oSecond, unsigned char* oFlag, QORBaseUnknown** oObject),      \
     (oFirst, oSecond, oFlag, oObject))
QOR_DECLARE_INTERFACE(QORITPSGenerativeDimension, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSGenerativeDimension_OPERATIONS)

#define QORITPSChamferDimension_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORITPSChamferDimension, QORBaseUnknown, "QORTPSInterfaces", QORITPSChamferDimension_OPERATIONS)

#define QORIZEKOrientedDimension_OPERATIONS(OP) OP(HRESULT, Orient, (QORITTRS* iTTRS), (iTTRS))
QOR_DECLARE_INTERFACE(QORIZEKOrientedDimension, QORBaseUnknown, "QORTPSInterfaces", QORIZEKOrientedDimension_OPERATIONS)

#define QORIZEKSecondaryFormat_OPERATIONS(OP) \
  OP(HRESULT, GetPrecision, (double& oPrecision), (oPrecision)) \
  OP(HRESULT, SetPrecision, (const double& iPrecision), (iPrecision))
QOR_DECLARE_INTERFACE(QORIZEKSecondaryFormat, QORBaseUnknown, "QORTPSInterfaces", QORIZEKSecondaryFormat_OPERATIONS)

#define QORIZEKNumFormatMangement_OPERATIONS(OP) \
  OP(HRESULT, FormatValue, (double iValue, int iFirst, int iSecond, QORUnicodeString* oText), \
     (iValue, iFirst, iSecond, oText))
QOR_DECLARE_INTERFACE(QORIZEKNumFormatMangement, QORBaseUnknown, "QORTPSInterfaces",
                      QORIZEKNumFormatMangement_OPERATIONS)

#define QORITPSAssociatedBasicDim_OPERATIONS(OP) \
  OP(HRESULT, GetAssociatedBasicDims, (QORIUnknownList** oList), (oList))
QOR_DECLARE_INTERFACE(QORITPSAssociatedBasicDim, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSAssociatedBasicDim_OPERATIONS)

#define QORIZEKExtendedCylinder_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIZEKExtendedCylinder, QORBaseUnknown, "QORTPSInterfaces", QORIZEKExtendedCylinder_OPERATIONS)

#define QORITPSProjectedToleranceZone_OPERATIONS(OP) OP(HRESULT, GetLength, (double* oLength), (oLength))
QOR_DECLARE_INTERFACE(QORITPSProjectedToleranceZone, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSProjectedToleranceZone_OPERATIONS)

#define QORITPSCurve_OPERATIONS(OP) \
  OP(HRESULT, GetCurveValue, (unsigned char* oFlag, double* oValue), (oFlag, oValue))
QOR_DECLARE_INTERFACE(QORITPSCurve, QORBaseUnknown, "QORTPSInterfaces", QORITPSCurve_OPERATIONS)
// clang-format on
