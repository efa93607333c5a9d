// The host's command headers: what the user ran last. The name is the one the
// command was declared with; the host (or a test) sets it when a command starts.
#pragma once

#include "QORString.h"

class QORCommandHeader {
 public:
  // The name of the command that ran last ("" before any).
  static QORString LastCommandName();
  static void SetLastCommandName(const QORString& iName);
};
