// A code extension (kind 3): no data, a new object for every tie.
#pragma once

#include "QORExtensionMacros.h"

class QORETestStateless : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestStateless)
 public:
  HRESULT Twice(int iValue, int* oValue);
};
