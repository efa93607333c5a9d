// A fixed series of a million random inputs through the label fuzzing of the
// reference-frame component (LabelFuzz.h): no crash, leak or hang, and every
// answer keeps its properties.
#include <random>
#include <string>
#include <vector>

#include "LabelFuzz.h"
#include "ModuleFixture.h"

namespace {

class LabelFuzzTest : public ModuleTest {};

TEST_F(LabelFuzzTest, AMillionInputsKeepTheProperties) {
  constexpr int kInputs = 1000000;
  std::mt19937 random(20261229u);
  std::uniform_int_distribution<int> length(0, 40), byte(0, 255);
  // Labels of datum-like text: mostly letters, separators, markers and
  // modifier characters, with any 16-bit unit now and then.
  const char16_t alphabet[] = u"ABDe-()MLFS[]>BASIC ";
  int violations = 0;
  labelfuzz::World world;
  std::vector<std::uint8_t> input;
  for (int i = 0; i < kInputs && violations < 10; ++i) {
    input.assign(static_cast<std::size_t>(length(random)), 0);
    for (std::size_t k = 0; k < input.size(); ++k) input[k] = static_cast<std::uint8_t>(byte(random));
    if (!input.empty() && input[0] % 3 != 2 && byte(random) < 200) {
      for (std::size_t k = 1; k + 1 < input.size(); k += 2) {
        const char16_t unit = alphabet[input[k] % (sizeof(alphabet) / sizeof(char16_t) - 1)];
        input[k] = static_cast<std::uint8_t>(unit & 0xFF);
        input[k + 1] = static_cast<std::uint8_t>(unit >> 8);
      }
    }
    labelfuzz::RunOne(world, input.data(), input.size(), [&](const std::string& iProperty) {
      ++violations;
      ADD_FAILURE() << "input " << i << ": " << iProperty;
    });
  }
  EXPECT_EQ(violations, 0);
  EXPECT_GT(world.splits, kInputs / 10) << "splits that found labels";
  EXPECT_GT(world.analyses, 100) << "analyses that succeeded";
}

}  // namespace
