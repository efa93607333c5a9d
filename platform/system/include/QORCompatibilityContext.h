// A compatibility-context scope: an object that opens a named context for as
// long as it lives (the geometric modeler's "WQZTkCompatCtx", see
// WQZTkCompatCtx.h). The platform records which contexts are open, so that a
// service can tell (and a test can check) that it was called inside one.
//
// Opening may throw a QORError (a test arranges it with FailNextOpen); the
// context is then not open. Closing never throws.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QORError.h"

class QORCompatibilityContext {
 public:
  explicit QORCompatibilityContext(const char* iName);
  ~QORCompatibilityContext();
  QORCompatibilityContext(const QORCompatibilityContext&) = delete;
  QORCompatibilityContext& operator=(const QORCompatibilityContext&) = delete;

  const std::string& GetName() const { return name_; }

  // Whether a context of that name is open now, how deeply it is nested, and
  // how many times one was opened since the last Reset.
  static bool IsOpen(const char* iName);
  static int OpenDepth(const char* iName);
  static int TimesOpened(const char* iName);
  // Names of the open contexts, the innermost last.
  static std::vector<std::string> OpenContexts();

  // Test hook: the next opening throws a copy of iError and opens nothing.
  static void FailNextOpen(const QORError& iError);
  // Forgets the counts and the pending failure (open contexts stay open).
  static void Reset();

 private:
  std::string name_;
};
