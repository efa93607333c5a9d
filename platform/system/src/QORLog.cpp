#include "QORLog.h"

#include <algorithm>

namespace {
std::vector<QORLogEntry>& Log() {
  static std::vector<QORLogEntry> entries;
  return entries;
}
}  // namespace

void QORLog::Write(QORLogKind iKind, const char* iText) { Log().push_back(QORLogEntry{iKind, iText ? iText : ""}); }

std::vector<QORLogEntry> QORLog::Entries() { return Log(); }

int QORLog::Count(QORLogKind iKind) {
  return static_cast<int>(
      std::count_if(Log().begin(), Log().end(), [iKind](const QORLogEntry& e) { return e.kind == iKind; }));
}

void QORLog::Clear() { Log().clear(); }
