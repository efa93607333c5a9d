// A datum target of the annotation model, as the host's drafting side knows
// it. The operations named Operation plus a number hold their slots; the
// target stand-in records them without meaning.
//
//   GetDatum(oDatum)            the datum the target belongs to (reference for
//                               the caller; null and S_FALSE when none).
//   GetForm(oForm)              the target's form (slot 20): 1, 2 or 3 choose
//                               the size texts of its drafting target.
//   GetSize(oSize)              the one size of a form 2 target (slot 22).
//   GetSizes(oFirst, oSecond)   the two sizes of a form 3 target (slot 24).
//   GetSizePlacement(oPlace)    where the size text goes (slot 30): 1 the
//                               drafting target, 2 the model's target, 3 nowhere.
//   SetSizeText(text, mark)     the model's target takes the size text and its
//                               mark value (slot 32).
//   Operation33()               called before the sizes are read (slot 33).
#pragma once

#include "QORInterface.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORIZEKDatumTarget_OPERATIONS(OP)                                                         \
  OP(HRESULT, GetDatum, (QORBaseUnknown** oDatum), (oDatum))                                      \
  OP(HRESULT, Operation17, (), ())                                                                \
  OP(HRESULT, Operation18, (), ())                                                                \
  OP(HRESULT, Operation19, (), ())                                                                \
  OP(HRESULT, GetForm, (int* oForm), (oForm))                                                     \
  OP(HRESULT, Operation21, (), ())                                                                \
  OP(HRESULT, GetSize, (double* oSize), (oSize))                                                  \
  OP(HRESULT, Operation23, (), ())                                                                \
  OP(HRESULT, GetSizes, (double* oFirst, double* oSecond), (oFirst, oSecond))                     \
  OP(HRESULT, Operation25, (), ())                                                                \
  OP(HRESULT, Operation26, (), ())                                                                \
  OP(HRESULT, Operation27, (), ())                                                                \
  OP(HRESULT, Operation28, (), ())                                                                \
  OP(HRESULT, Operation29, (), ())                                                                \
  OP(HRESULT, GetSizePlacement, (int* oPlacement), (oPlacement))                                  \
  OP(HRESULT, Operation31, (), ())                                                                \
  OP(HRESULT, SetSizeText, (const QORUnicodeString& iText, unsigned char iMark), (iText, iMark))  \
  OP(HRESULT, Operation33, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKDatumTarget, QORBaseUnknown, "QORTPSInterfaces", QORIZEKDatumTarget_OPERATIONS)
