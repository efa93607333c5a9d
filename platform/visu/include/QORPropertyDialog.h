// The property dialog of a layout. When the user changes properties of the
// selection, PropModified is fired on it (publisher: its identity) through
// the event system.
#pragma once

#include "QORObject.h"

class QORPropertyDialog : public QORObject {
 public:
  QORPropertyDialog();
  ~QORPropertyDialog() override;

  static const char* PropModified();
};
