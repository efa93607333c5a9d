// What a datum of the annotation model declares of its geometry.
//
//   GetLabel(oLabel)                        the label, a wide string the caller frees.
//   GetContactingFeature(oFeature)          the contacting feature (reference for
//                                           the caller); null when none.
//   IsContactingFeatureNonCompatible(oFlag) the contacting feature is not compatible.
//   GetTheoreticalExactSize(oExact)         the size (a small diameter) is
//                                           theoretically exact.
//   GetTheoreticalExactHighDiameter(oExact, oDimension)   the high diameter is
//                                           theoretically exact, and the dimension
//                                           designated as the high diameter
//                                           (reference for the caller; null when none).
//   HasProjectedExtension(oHas), HasProjectedExtensionOffset(oHas)
//   GetProjectedExtensionState(oCylinderInvalid, oOffsetLengthValid, oLength, oOffset)
//
// Failures: a null out-pointer gives E_POINTER.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIZEKDatumSimple_OPERATIONS(OP) \
  OP(HRESULT, GetLabel, (char16_t** oLabel), (oLabel)) \
  OP(HRESULT, GetSizeDimensionMode, (int* oMode), (oMode)) \
  OP(HRESULT, GetContactingFeature, (QORBaseUnknown** oFeature), (oFeature)) \
  OP(HRESULT, IsContactingFeatureNonCompatible, (bool* oFlag), (oFlag)) \
  OP(HRESULT, GetTheoreticalExactSize, (bool* oExact), (oExact)) \
  OP(HRESULT, GetTheoreticalExactHighDiameter, (bool* oExact, QORBaseUnknown** oDimension), (oExact, oDimension)) \
  OP(HRESULT, HasProjectedExtension, (bool* oHas), (oHas)) \
  OP(HRESULT, HasProjectedExtensionOffset, (bool* oHas), (oHas)) \
  OP(HRESULT, GetProjectedExtensionState, \
     (bool* oCylinderInvalid, bool* oOffsetLengthValid, double* oLength, double* oOffset), \
     (oCylinderInvalid, oOffsetLengthValid, oLength, oOffset))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKDatumSimple, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDatumSimple_OPERATIONS)
