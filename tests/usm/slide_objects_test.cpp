// The slide objects: properties found or made by name, the value blocks they
// take over, and the failures a test asks for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "QORUSMOverload.h"

namespace {

int* Block(int iValue) {
  int* block = static_cast<int*>(std::malloc(sizeof(int)));
  *block = iValue;
  return block;
}

TEST(SlideObjects, PropertiesAreFoundByNameOrMadeAndKeepTheirBlocks) {
  const long live = QORUSMProperty::LiveCount();
  {
    QORUSMOverload slide;
    QORUSMProperty* property = nullptr;
    EXPECT_EQ(slide.GetProperty("12", property, 1), E_FAIL);
    EXPECT_EQ(property, nullptr);
    ASSERT_EQ(slide.GetProperty("12", property, 0), S_OK);
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->SetValue(Block(1), 1), S_OK);
    EXPECT_EQ(property->SetValue(Block(0), 1), S_OK);  // the first block is freed
    property->Release();
    QORUSMProperty* again = nullptr;
    ASSERT_EQ(slide.GetProperty("12", again, 1), S_OK);
    EXPECT_EQ(again, slide.Find("12"));
    void* block = nullptr;
    int size = 0;
    EXPECT_EQ(again->GetValue(block, size), S_OK);
    EXPECT_EQ(*static_cast<int*>(block), 0);
    EXPECT_EQ(size, 1);
    again->SetFails("SetValue", true);
    int* refused = Block(5);
    EXPECT_EQ(again->SetValue(refused, 1), E_FAIL);
    std::free(refused);  // a refused block stays the caller's
    EXPECT_EQ(again->FirstValue(), 0);
    again->Release();
    ASSERT_EQ(slide.Requests().size(), 3u);
    EXPECT_EQ(slide.Requests()[1].mode, 0);
    slide.SetGetPropertyFails(true);
    EXPECT_EQ(slide.GetProperty("12", again, 1), E_FAIL);
  }
  EXPECT_EQ(QORUSMProperty::LiveCount(), live);
}

}  // namespace
