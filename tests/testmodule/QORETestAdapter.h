// A cached extension (kind 4) exposed through a basic-object adapter: the
// class derives from its interface and is handed out itself.
#pragma once

#include "QORExtensionMacros.h"
#include "QORTestInterfaces.h"

class QORETestAdapter : public QORITestAdapter {
  QOR_DECLARE_CLASS(QORETestAdapter)
 public:
  HRESULT GetLateType(const char** oName) override;
  HRESULT Touch(int* oTouches) override;

 private:
  int touches_ = 0;
};
