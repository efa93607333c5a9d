// The exception frame: errors caught and flushed, the last error, and the
// compatibility-context scopes that calls run in.
#include <stdexcept>

#include "QORBaseUnknown.h"
#include "QORErrorFrame.h"
#include "QORInternalError.h"
#include "SystemStateFixture.h"

namespace {

using ErrorFrame = SystemStateTest;

// A platform service stand-in: throws when told to, and notes whether the
// modeler's compatibility context was open when it was called.
struct ThrowingService {
  bool fail = false;
  int calls = 0;
  // Written anew by each Run, so it tells about the latest call only.
  bool ranInContext = false;
  void Run() {
    ++calls;
    // Noted before the throw, so the answer is there even when the call fails.
    ranInContext = QORCompatibilityContext::IsOpen(WQZTkCompatCtx::ContextName());
    if (fail) throw QORError("ModelerError", "the operator failed");
  }
};

TEST_F(ErrorFrame, CaughtErrorsAreFlushedAndLogged) {
  ThrowingService service;
  service.fail = true;
  bool after = false;
  try {
    service.Run();
    after = true;
  } catch (QORError& error) {
    // Catching alone does not flush. Flush marks the object, raises the count and writes the one
    // log entry checked below.
    EXPECT_FALSE(error.IsFlushed());
    error.Flush();
    EXPECT_TRUE(error.IsFlushed());
  }
  EXPECT_FALSE(after);
  EXPECT_EQ(QORError::FlushCount(), 1);
  const auto log = QORLog::Entries();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].kind, QORLogKind::Error);
  EXPECT_EQ(log[0].text, "Error flushed: ModelerError: the operator failed");
}

TEST_F(ErrorFrame, RunInErrorFrameTellsWhetherTheBodyRanToItsEnd) {
  ThrowingService service;
  // True means the body came to its end. A QORError thrown inside is caught and flushed by the
  // frame, and the caller learns of it only through the false result.
  EXPECT_TRUE(QORRunInErrorFrame([&] { service.Run(); }));
  EXPECT_EQ(QORError::FlushCount(), 0);
  service.fail = true;
  EXPECT_FALSE(QORRunInErrorFrame([&] { service.Run(); }));
  EXPECT_FALSE(QORRunInErrorFrame([] { throw QORInternalError("Internal"); }));  // subclasses too
  EXPECT_EQ(QORError::FlushCount(), 2);
  EXPECT_EQ(QORError::FlushedIdentifiers(), (std::vector<std::string>{"ModelerError", "Internal"}));
  // Other exceptions are not the frame's business.
  EXPECT_THROW(QORRunInErrorFrame([] { throw std::runtime_error("other"); }), std::runtime_error);
  // Still 2: the foreign exception went through the frame without being counted as a flush.
  EXPECT_EQ(QORError::FlushCount(), 2);
}

TEST_F(ErrorFrame, TheLastErrorIsThePlatformsOwnCopy) {
  auto* error = new (std::nothrow) QORInternalError("AnnotationPlaneAndSavedviewManagement.MSG3", "", "QORTPSErrors");
  ASSERT_NE(error, nullptr);
  const QORUnicodeString parameters[] = {"annotation", "\xC3\xA9"};
  error->SetNLSParameters(2, parameters);
  error->SetInformationOnErrorType(4);
  error->SetReturnCode(0x4020A);
  // Emptied first, so that what is read back below can only be the error set here.
  QORError::QORCleanLastError();
  QORError::QORSetLastError(error);
  // Deleted before the last error is read: every value checked below has to come from a copy, not
  // from this object.
  delete error;

  const QORError* last = QORError::QORGetLastError();
  ASSERT_NE(last, nullptr);
  // The copy keeps the class of the error it was made from and is not cut down to the base
  // QORError.
  EXPECT_STREQ(last->IsA(), "QORInternalError");
  EXPECT_EQ(last->GetIdentifier(), "AnnotationPlaneAndSavedviewManagement.MSG3");
  EXPECT_EQ(last->GetCatalog(), "QORTPSErrors");
  ASSERT_EQ(last->GetNLSParameters().size(), 2u);
  EXPECT_EQ(last->GetNLSParameters()[1], "\xC3\xA9");
  EXPECT_EQ(last->GetInformationOnErrorType(), 4);
  EXPECT_EQ(last->GetReturnCode(), 0x4020A);
  QORError::QORCleanLastError();
  EXPECT_EQ(QORError::QORGetLastError(), nullptr);

  // Error objects come from the object allocator: a failure gives null.
  QORAllocationFailures(1);
  EXPECT_EQ(new (std::nothrow) QORInternalError("x"), nullptr);
  // Puts the allocator back to normal, so that no failure is left over for later allocations.
  QORAllocationFailuresReset();
}

TEST_F(ErrorFrame, ContextsRecordWhatRunsInsideThem) {
  ThrowingService service;
  EXPECT_FALSE(QORCompatibilityContext::IsOpen("WQZTkCompatCtx"));
  {
    // The scope needs a name: an unnamed temporary would be closed at the end of this statement.
    WQZTkCompatCtx context;
    {
      QORCompatibilityContext inner("Other");
      // Open contexts are listed from the outermost to the innermost.
      EXPECT_EQ(QORCompatibilityContext::OpenContexts(), (std::vector<std::string>{"WQZTkCompatCtx", "Other"}));
      WQZTkCompatCtx nested;
      // The same context may be open several times. The depth counts openings by name, whatever
      // other contexts lie between them.
      EXPECT_EQ(QORCompatibilityContext::OpenDepth("WQZTkCompatCtx"), 2);
    }
    // The inner block closed nested and then inner, in reverse order of opening, which leaves the
    // first opening alone.
    EXPECT_EQ(QORCompatibilityContext::OpenDepth("WQZTkCompatCtx"), 1);
    EXPECT_FALSE(QORCompatibilityContext::IsOpen("Other"));
    service.fail = true;
    // The frame lies inside the scope here, so the error is caught while the context is still
    // open.
    EXPECT_FALSE(QORRunInErrorFrame([&] { service.Run(); }));
    EXPECT_TRUE(service.ranInContext);
  }
  EXPECT_FALSE(QORCompatibilityContext::IsOpen("WQZTkCompatCtx"));
  // Openings are added up over time, not just those open now: context and nested make 2, although
  // both are closed.
  EXPECT_EQ(QORCompatibilityContext::TimesOpened("WQZTkCompatCtx"), 2);
  EXPECT_EQ(QORCompatibilityContext::TimesOpened("Never"), 0);

  // The error escapes the scope: the context is closed on the way out.
  service.fail = true;
  // Here the scope lies inside the body, so unwinding destroys context before the frame's handler
  // takes the error.
  EXPECT_FALSE(QORRunInErrorFrame([&] {
    WQZTkCompatCtx context;
    service.Run();
  }));
  EXPECT_TRUE(QORCompatibilityContext::OpenContexts().empty());
}

TEST_F(ErrorFrame, AnErrorOpeningTheContextGoesBackThroughRethrow) {
  // Arms a single failure: the next opening throws this error.
  QORCompatibilityContext::FailNextOpen(QORError("ContextError", "cannot open"));
  ThrowingService service;
  bool handedBack = false;
  try {
    try {
      // The constructor throws, so the line after it is never reached and no destructor runs for
      // context. That is why service.calls stays 0 and nothing is flushed.
      WQZTkCompatCtx context;
      QORRunInErrorFrame([&] { service.Run(); });
    } catch (QORError&) {
      // Throws the error now being handled once more. The outer handler therefore sees the
      // original identifier, ContextError.
      WQZTkCompatCtx::Rethrow();
    }
  } catch (QORError& error) {
    handedBack = error.GetIdentifier() == "ContextError";
  }
  EXPECT_TRUE(handedBack);
  EXPECT_EQ(service.calls, 0);
  EXPECT_EQ(WQZTkCompatCtx::RethrowCount(), 1);
  EXPECT_FALSE(QORCompatibilityContext::IsOpen("WQZTkCompatCtx"));
  EXPECT_EQ(QORError::FlushCount(), 0);

  // The failure is used up; outside a handler Rethrow throws an error of its own.
  { WQZTkCompatCtx context; }
  // The opening that failed is not counted, only the one just above.
  EXPECT_EQ(QORCompatibilityContext::TimesOpened("WQZTkCompatCtx"), 1);
  try {
    WQZTkCompatCtx::Rethrow();
  } catch (QORError& error) {
    EXPECT_EQ(error.GetIdentifier(), "WQZTkCompatCtx");
  }
  // Both calls count, the one inside a handler and the one outside.
  EXPECT_EQ(WQZTkCompatCtx::RethrowCount(), 2);
}

}  // namespace
