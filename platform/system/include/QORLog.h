// The host's log. Platform services and module code write entries of four
// kinds; the log keeps them in order so that a test can read them back.
#pragma once

#include <string>
#include <vector>

enum class QORLogKind { Info, Warning, Error, Abend };

struct QORLogEntry {
  QORLogKind kind = QORLogKind::Info;
  std::string text;
};

class QORLog {
 public:
  // A null text is written as an empty one.
  static void Write(QORLogKind iKind, const char* iText);
  static void Write(QORLogKind iKind, const std::string& iText) { Write(iKind, iText.c_str()); }

  static std::vector<QORLogEntry> Entries();
  static int Count(QORLogKind iKind);
  static void Clear();
};
