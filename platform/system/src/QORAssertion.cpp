#include "QORAssertion.h"

#include <cstdio>

#include "QORDevelopmentStage.h"

namespace {
std::vector<QORAssertionRecord>& Records() {
  static std::vector<QORAssertionRecord> records;
  return records;
}
const char* OrEmpty(const char* iText) { return iText ? iText : ""; }
}  // namespace

std::size_t QORFormatAssertion(char* oBuffer, std::size_t iSize, const char* iKind, const char* iMessage,
                               const char* iFile, int iLine) {
  if (!oBuffer || iSize == 0) return 0;
  const int length = std::snprintf(oBuffer, iSize, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n",
                                   OrEmpty(iKind), OrEmpty(iMessage), OrEmpty(iFile), iLine);
  if (length < 0) {
    oBuffer[0] = '\0';
    return 0;
  }
  return static_cast<std::size_t>(length) < iSize ? static_cast<std::size_t>(length) : iSize - 1;
}

void QORAssertionReport(const char* iKind, const char* iMessage, const char* iFile, int iLine) {
  char buffer[QORAssertionBufferSize];
  QORFormatAssertion(buffer, sizeof buffer, iKind, iMessage, iFile, iLine);
  const bool development = QORIsDevelopmentStage();
  const QORLogKind kind = development ? QORLogKind::Abend : QORLogKind::Error;
  if (development) std::fputs(buffer, stderr);
  QORLog::Write(kind, buffer);
  Records().push_back(QORAssertionRecord{OrEmpty(iKind), OrEmpty(iMessage), OrEmpty(iFile), iLine, buffer, kind});
}

std::vector<QORAssertionRecord> QORAssertionRecords() { return Records(); }

void QORClearAssertionRecords() { Records().clear(); }
