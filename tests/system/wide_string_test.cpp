// Wide strings handed between callee and caller.
#include <gtest/gtest.h>

#include <cstdlib>

#include "QORWideString.h"

namespace {

TEST(WideString, AllocatedCopyIsNullTerminatedAndFreedByTheCaller) {
  const QORUnicodeString text(
      "\xE2\x8C\x80"
      "A-B");
  char16_t* wide = QORAllocWideString(text);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(QORWideStringLength(wide), 4);
  EXPECT_EQ(wide[0], u'\u2300');
  EXPECT_EQ(wide[4], u'\0');
  EXPECT_EQ(QORUnicodeString(wide), text);
  std::free(wide);  // the host's callers free with free

  char16_t* empty = QORAllocWideString(QORUnicodeString());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], u'\0');
  QORFreeWideString(empty);
  QORFreeWideString(nullptr);
}

TEST(WideString, TakingAWideStringCopiesAndFreesIt) {
  char16_t* label = QORAllocWideString(u"Datum \U0001D11E");
  const QORUnicodeString taken = QORTakeWideString(label);  // LeakSanitizer sees a leak if it is not freed
  EXPECT_EQ(taken.ToUTF8(), "Datum \xF0\x9D\x84\x9E");
  EXPECT_TRUE(QORTakeWideString(nullptr).IsEmpty());

  char16_t* copyOfNull = QORAllocWideString(static_cast<const char16_t*>(nullptr));
  ASSERT_NE(copyOfNull, nullptr);
  EXPECT_EQ(QORWideStringLength(copyOfNull), 0);
  QORFreeWideString(copyOfNull);
}

}  // namespace
