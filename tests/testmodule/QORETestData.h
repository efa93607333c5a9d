// A data extension (kind 2): one object per host object with a value that
// every tie onto it shares.
#pragma once

#include "QORExtensionMacros.h"

class QORETestData : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestData)
 public:
  HRESULT GetValue(int* oValue);
  HRESULT SetValue(int iValue);
  HRESULT GetName(const char** oName);

 private:
  int value_ = 0;
};
