// The stack context of code extensions: a tie over an extension class of
// kind 3 that asks for it (the class declares
//   using QORTieCallContext = QORCodeExtensionStackContext;)
// runs each forwarded call inside one. The platform counts the contexts open
// and opened so that a test can tell a call ran inside one.
#pragma once

class QORCodeExtensionStackContext {
 public:
  QORCodeExtensionStackContext();
  ~QORCodeExtensionStackContext();
  QORCodeExtensionStackContext(const QORCodeExtensionStackContext&) = delete;
  QORCodeExtensionStackContext& operator=(const QORCodeExtensionStackContext&) = delete;

  // Contexts open now, and opened since the last ResetCount.
  static int Depth();
  static int Opened();
  static void ResetCount();
};
