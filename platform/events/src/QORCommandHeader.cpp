/*
 * Keeps the last command name in one function-local static shared by all callers.
 */
#include "QORCommandHeader.h"

namespace {
QORString& LastName() {
  static QORString name;
  return name;
}
}  // namespace

QORString QORCommandHeader::LastCommandName() { return LastName(); }

void QORCommandHeader::SetLastCommandName(const QORString& iName) { LastName() = iName; }
