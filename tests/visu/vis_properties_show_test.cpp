// The show state of visual-property values read and written as results.
#include <gtest/gtest.h>

#include "QORVisPropertiesValues.h"

namespace {

TEST(VisPropertiesShow, OnlyShownOrHiddenAreReadAndWritten) {
  QORVisPropertiesValues values;
  int show = 7;
  EXPECT_EQ(values.GetShow(show), S_OK);
  EXPECT_EQ(show, 0);
  EXPECT_EQ(values.SetShow(1), S_OK);
  EXPECT_EQ(values.GetShowAttr(), 1);
  EXPECT_EQ(values.SetShow(2), E_INVALIDARG);
  EXPECT_EQ(values.GetShowAttr(), 1);
  values.SetShowAttr(3);
  EXPECT_EQ(values.GetShow(show), E_FAIL);
  EXPECT_EQ(show, 0);
}

}  // namespace
