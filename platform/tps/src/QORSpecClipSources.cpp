#include "QORCGUpdateInterfaces.h"
#include "QORPerObject.h"

namespace {
QORPerObject<bool>& TheSources() {
  static QORPerObject<bool> sources;
  return sources;
}
}  // namespace

int QORSpecIsClipSource(QORBaseUnknown* iContainer) {
  const bool* found = TheSources().Find(iContainer);
  return found && *found ? 1 : 0;
}

void QORSpecSetClipSource(QORBaseUnknown* iContainer, bool iClipSource) { TheSources().Set(iContainer, iClipSource); }

void QORSpecResetClipSources() { TheSources().Clear(); }
