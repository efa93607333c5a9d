// A knowledge parameter of the model.
//
//   GetMagnitude (slot 16)     the name of its magnitude (QORParmDictionary).
//   GetValueText (slot 25)     its value as text.
//   GetValueObject (slot 30)   its value object (QORIJvdValue; reference for
//                              the caller).
// QORIJvdValue: GetRealValue (slot 19), the value as a number, in the
// model's units (metres for lengths).
#pragma once

#include "QORInterface.h"
#include "QORUnicodeString.h"

// The magnitudes of parameters.
struct QORParmDictionary {
  static constexpr const char* LengthType = "LENGTH";
  static constexpr const char* AngleType = "ANGLE";
};

// clang-format off
#define QORIJvdValue_OPERATIONS(OP) OP(HRESULT, GetRealValue, (double* oValue), (oValue))
QOR_DECLARE_INTERFACE(QORIJvdValue, QORBaseUnknown, "QORKnowledgeInterfaces", QORIJvdValue_OPERATIONS)

#define QORIJvdParm_OPERATIONS(OP) \
  OP(HRESULT, GetMagnitude, (QORUnicodeString* oMagnitude), (oMagnitude)) \
  OP(HRESULT, GetValueText, (QORUnicodeString* oText), (oText)) \
  OP(HRESULT, GetValueObject, (QORBaseUnknown** oValue), (oValue))
QOR_DECLARE_INTERFACE(QORIJvdParm, QORBaseUnknown, "QORKnowledgeInterfaces", QORIJvdParm_OPERATIONS)
// clang-format on
