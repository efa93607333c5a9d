// Failed checks: the exact text, its truncation, and where it goes.
#include <cstring>
#include <string>

#include "SystemStateFixture.h"

namespace {

using Assertion = SystemStateTest;

// At 50 characters this path stays below the 128 that the text keeps of a file name, so these
// cases see it whole.
constexpr const char* kSource = "QORTPSModel\\QORTPSExpert.m\\src\\QORTPSExpertAdvisor";

TEST_F(Assertion, TextIsExactForEachKind) {
  struct Case {
    const char* kind;
    const char* message;
    int line;
    const char* text;
  };
  // The line number is right-aligned in at least four places: 578 gets one blank before it, 58 and
  // -1 get two, and 12345 takes its five digits uncut. The texts also fix that a blank before the
  // colon belongs to the kind's own text, as the pointer kind has one and the bool kind has none.
  const Case cases[] = {
      {QORAssertKindPointer, "", 578,
       ">> ASSERTION FAILED ON POINTER :  [File: QORTPSModel\\QORTPSExpert.m\\src\\QORTPSExpertAdvisor: 578].<<\n"},
      {QORAssertKindPointer, QORAssertKindNullHandler, 58,
       ">> ASSERTION FAILED ON POINTER : NULL handler [File: QORTPSModel\\QORTPSExpert.m\\src\\QORTPSExpertAdvisor:  "
       "58].<<\n"},
      {QORAssertKindBool, "", 12345,
       ">> ASSERTION FAILED BOOL IS FALSE:  [File: QORTPSModel\\QORTPSExpert.m\\src\\QORTPSExpertAdvisor:12345].<<\n"},
      {"", "Unexpected Frame content in NOA Text", -1,
       ">> ASSERTION FAILED : Unexpected Frame content in NOA Text [File: "
       "QORTPSModel\\QORTPSExpert.m\\src\\QORTPSExpertAdvisor:  -1].<<\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Without this the records of earlier cases would pile up, and both the size check and
    // records[0] would be wrong from the second case on.
    QORClearAssertionRecords();
    QORAssertionReport(c.kind, c.message, kSource, c.line);
    const auto records = QORAssertionRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, c.text);
    EXPECT_EQ(records[0].kind, c.kind);
    EXPECT_EQ(records[0].message, c.message);
    EXPECT_EQ(records[0].file, kSource);
    EXPECT_EQ(records[0].line, c.line);
  }
}

TEST_F(Assertion, EachFieldIsCutToItsWidthAndTheBufferNeverOverflows) {
  const std::string kind(100, 'K');
  const std::string message(100, 'M');
  const std::string file(1000, 'F');
  // The lowest int, written as a difference because 2147483648 does not fit an int literal. Its 11
  // characters make it the longest line number that can be printed.
  QORAssertionReport(kind.c_str(), message.c_str(), file.c_str(), -2147483647 - 1);
  const auto records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 1u);
  // The kind keeps 32 characters, the message 40 and the file 128. With the fixed parts and the
  // line number that makes 247 characters, the longest text this layout can give.
  const std::string expected = ">> ASSERTION FAILED " + std::string(32, 'K') + ": " + std::string(40, 'M') +
                               " [File: " + std::string(128, 'F') + ":-2147483648].<<\n";
  EXPECT_EQ(records[0].text, expected);
  // Strictly less, so that the terminating null fits in the buffer as well.
  EXPECT_LT(records[0].text.size(), QORAssertionBufferSize);
  EXPECT_EQ(records[0].kind, kind);  // the record keeps what it was given

  // Formatting into a smaller buffer cuts the text and keeps it terminated.
  char small[16];
  // Filled with a non-null character so that the terminator can come from the formatter alone.
  std::memset(small, 'x', sizeof small);
  // The result is the number of characters stored, here 15, and not the length the whole text
  // would have had. Those 15 end inside the fixed opening words (">> ASSERTION FA"), so the
  // comparison with expected holds although message, file and line differ.
  EXPECT_EQ(QORFormatAssertion(small, sizeof small, kind.c_str(), "", "", 1), sizeof small - 1);
  EXPECT_EQ(std::string(small), expected.substr(0, sizeof small - 1));
  EXPECT_EQ(QORFormatAssertion(nullptr, 10, "", "", "", 1), 0u);
}

TEST_F(Assertion, NullTextsAreEmpty) {
  QORAssertionReport(nullptr, nullptr, nullptr, 7);
  const auto records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text, ">> ASSERTION FAILED :  [File: :   7].<<\n");
}

TEST_F(Assertion, DevelopmentStagePrintsAndLogsAnAbendOtherwiseLogsAnError) {
  QORSetDevelopmentStage(false);
  ::testing::internal::CaptureStderr();
  QORAssertionReport(QORAssertKindPointer, "", "A", 1);
  // Outside the development stage nothing is printed, but the report is still recorded and logged,
  // as the checks on records[0] and log[0] show.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  QORSetDevelopmentStage(true);
  EXPECT_TRUE(QORIsDevelopmentStage());
  ::testing::internal::CaptureStderr();
  QORAssertionReport(QORAssertKindBool, "", "B", 2);
  const std::string printed = ::testing::internal::GetCapturedStderr();

  const auto records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 2u);
  // The printed text is the recorded one to the last character, its line end included.
  EXPECT_EQ(printed, records[1].text);
  EXPECT_EQ(records[0].loggedAs, QORLogKind::Error);
  EXPECT_EQ(records[1].loggedAs, QORLogKind::Abend);
  const auto log = QORLog::Entries();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, QORLogKind::Error);
  EXPECT_EQ(log[0].text, records[0].text);
  EXPECT_EQ(log[1].kind, QORLogKind::Abend);
  EXPECT_EQ(log[1].text, records[1].text);
  EXPECT_EQ(QORLog::Count(QORLogKind::Abend), 1);

  QORClearAssertionRecords();
  QORLog::Clear();
  EXPECT_TRUE(QORAssertionRecords().empty());
  EXPECT_TRUE(QORLog::Entries().empty());
}

TEST_F(Assertion, LogKeepsEntriesInOrder) {
  QORLog::Write(QORLogKind::Info, "first");
  QORLog::Write(QORLogKind::Warning, std::string("second"));
  QORLog::Write(QORLogKind::Error, static_cast<const char*>(nullptr));
  const auto log = QORLog::Entries();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].text, "first");
  EXPECT_EQ(log[1].kind, QORLogKind::Warning);
  // A null text still makes an entry, with an empty text, so the count of three above includes it.
  EXPECT_EQ(log[2].text, "");
  EXPECT_EQ(QORLog::Count(QORLogKind::Info), 1);
  EXPECT_EQ(QORLog::Count(QORLogKind::Abend), 0);
}

}  // namespace
