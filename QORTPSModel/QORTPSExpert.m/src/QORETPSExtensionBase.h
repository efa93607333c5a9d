// The shared base of the extension classes that keep no data of their own.
// It adds neither data nor operations to QORBaseUnknown: building one cannot
// fail, and destroying one frees it with the platform's allocator.
//
// A default-built one that extends no object can stand in for "no object"
// for the length of a lookup: asked for any interface but QORBaseUnknown, it
// answers nothing.
#pragma once

#include "QORBaseUnknown.h"

class QORETPSExtensionBase : public QORBaseUnknown {
 public:
  QORETPSExtensionBase() noexcept;
  ~QORETPSExtensionBase() override;
};
