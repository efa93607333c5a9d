// The four environment switches are read once, when the module is loaded.
#include <gtest/gtest.h>

#include <cstdlib>

#include "QORTPSModule.h"

namespace {
// Set by CTest: whether this run defined the four variables before the load.
bool DefinedAtLoad() { return std::getenv("QOR_EXPECT_SWITCHES") != nullptr; }
}  // namespace

TEST(ModuleSwitches, HoldWhatTheEnvironmentHadAtLoad) {
  if (DefinedAtLoad()) {
    EXPECT_EQ(QOR834572LA, 1);
    ASSERT_NE(QORZEKRVQSlide, nullptr);
    ASSERT_NE(QORZEKNoColorOnDitto, nullptr);
    ASSERT_NE(QORDTLDLLA, nullptr);
    EXPECT_STREQ(QORZEKRVQSlide, "slide");
  } else {
    EXPECT_EQ(QOR834572LA, 0);
    EXPECT_EQ(QORZEKRVQSlide, nullptr);
    EXPECT_EQ(QORZEKNoColorOnDitto, nullptr);
    EXPECT_EQ(QORDTLDLLA, nullptr);
  }
}

TEST(ModuleSwitches, AVariableChangedAfterLoadChangesNothing) {
  const int flag = QOR834572LA;
  const char* slide = QORZEKRVQSlide;
  const char* ditto = QORZEKNoColorOnDitto;
  const char* frame = QORDTLDLLA;
  if (DefinedAtLoad()) {
    unsetenv("QOR_834572_LA");
    unsetenv("QOR_ZEK_RVQ_SLIDE");
  } else {
    setenv("QOR_834572_LA", "1", 1);
    setenv("QOR_ZEK_NO_COLOR_ON_DITTO", "1", 1);
    setenv("QOR_DTLDL_LA", "1", 1);
  }
  EXPECT_EQ(QOR834572LA, flag);
  EXPECT_EQ(QORZEKRVQSlide, slide);
  EXPECT_EQ(QORZEKNoColorOnDitto, ditto);
  EXPECT_EQ(QORDTLDLLA, frame);
}
