// What specification objects of the platform's stand-ins answer as feature
// types and update stamps, kept per object (by identity, forgotten when the
// object goes): a test sets a stamp or adds a type; QORISpecObject's
// IsOfType and GetTimeStamp read them. Reset by QORResetPlatform.
#pragma once

#include "QORBaseUnknown.h"

class QORSpecObjectData {
 public:
  static void SetTimeStamp(QORBaseUnknown* iObject, int iStamp);
  // 0 when none was set.
  static int TimeStamp(QORBaseUnknown* iObject);
  static void AddType(QORBaseUnknown* iObject, const char* iType);
  // True for the object's own late type and for every type added to it.
  static bool IsOfType(QORBaseUnknown* iObject, const char* iType);
  static void Reset();
};
