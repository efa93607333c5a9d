// Failed checks. A failed check is formatted as
//   ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n"
// (kind, message, source path, line) into a 287-byte buffer. In the
// platform's development stage (QORIsDevelopmentStage) the text is printed
// to standard error and logged as an abend; otherwise it is logged as an
// error. Nothing else happens: the caller goes on and returns its own
// failure value.
//
//   QORAssertionReport(QORAssertKindPointer, "", "QORTPSModel\\QORTPSOperator.m\\src\\QORTPSAnnotationServices", 365);
//   return E_UNEXPECTED;
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "QORLog.h"

inline constexpr const char* QORAssertKindPointer = "ON POINTER ";
inline constexpr const char* QORAssertKindBool = "BOOL IS FALSE";
// Used as a message with QORAssertKindPointer by most checks.
inline constexpr const char* QORAssertKindNullHandler = "NULL handler";

inline constexpr std::size_t QORAssertionBufferSize = 287;

// Null texts are taken as empty ones.
void QORAssertionReport(const char* iKind, const char* iMessage, const char* iFile, int iLine);

// Formats the assertion text into oBuffer (at most iSize bytes with the
// terminating null); returns the length of the text written.
std::size_t QORFormatAssertion(char* oBuffer, std::size_t iSize, const char* iKind, const char* iMessage,
                               const char* iFile, int iLine);

// Read-back for tests: every reported assertion in order, with what it was
// given, the text it produced and how it was logged.
struct QORAssertionRecord {
  std::string kind;
  std::string message;
  std::string file;
  int line = 0;
  std::string text;
  QORLogKind loggedAs = QORLogKind::Error;
};
std::vector<QORAssertionRecord> QORAssertionRecords();
void QORClearAssertionRecords();
