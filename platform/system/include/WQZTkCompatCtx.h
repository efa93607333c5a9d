// The geometric modeler's compatibility context: calls into the modeler run
// with one open. An error raised while the scope is opened goes back to the
// host through Rethrow, called from the handler that caught it:
//
//   try {
//     WQZTkCompatCtx context;
//     try {
//       operatorObject->Run();
//     } catch (QORError& error) {
//       error.Flush();  // the modeler's error: the step fails
//     }
//   } catch (QORError&) {
//     WQZTkCompatCtx::Rethrow();  // the context's own error: the host's
//   }
#pragma once

#include "QORCompatibilityContext.h"

class WQZTkCompatCtx : public QORCompatibilityContext {
 public:
  static constexpr const char* ContextName() { return "WQZTkCompatCtx"; }
  WQZTkCompatCtx() : QORCompatibilityContext(ContextName()) {}

  // Rethrows the exception being handled (counted for tests). Called outside
  // a handler it throws a QORError "WQZTkCompatCtx" instead of ending the process.
  [[noreturn]] static void Rethrow();
  static int RethrowCount();
  static void ResetRethrowCount();
};
