// The property dialog of a layout: it fires PropModified (publisher: the
// dialog) when the user changes properties of the selection (Modify).
#pragma once

#include "QORObject.h"

class QORPropertyDialog : public QORObject {
 public:
  QORPropertyDialog();
  ~QORPropertyDialog() override;

  static const char* PropModified();
  // Fires PropModified; answers how many callbacks ran.
  int Modify();
};
