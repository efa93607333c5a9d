// A component of its own (kind 1), created by name; it answers its service
// interface on its own late type through a basic-object adapter.
#pragma once

#include "QORExtensionMacros.h"
#include "QORTestInterfaces.h"

class QORTestComponent : public QORITestService {
  QOR_DECLARE_CLASS(QORTestComponent)
 public:
  HRESULT Add(int iFirst, int iSecond, int* oSum) override;
};
