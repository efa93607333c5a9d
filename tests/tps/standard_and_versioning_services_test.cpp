// The standard component's slots 36, 37 and 39 and the versioning services'
// creation level and age test: the answers a test gives an object, read back
// through the host's factories, and forgotten by the platform's reset.
#include <gtest/gtest.h>

#include "QORComponentFactory.h"
#include "QORITTRSVersionningServices.h"
#include "QORIZEKStandardServices.h"
#include "QORObject.h"
#include "QORPlatformReset.h"
#include "QORZEKStandardService.h"

class StandardAndVersioningServices : public ::testing::Test {
 protected:
  void SetUp() override { QORResetPlatform(); }
  void TearDown() override { QORResetPlatform(); }
};

TEST_F(StandardAndVersioningServices, TheStandardSlotsAnswerWhatTheObjectWasGiven) {
  auto* annotation = new QORObject("QORTPSDimension");
  QORZEKStandardService::SetSlotAnswer(annotation, 36, 1);
  QORZEKStandardService::SetSlotAnswer(annotation, 37, 2);
  QORZEKStandardService::SetSlotAnswer(annotation, 39, 1, 1);
  QORIZEKStandardServices* standard = nullptr;
  ASSERT_EQ(QORZEKInstantiateComponent(0, IID_QORIZEKStandardServices, reinterpret_cast<void**>(&standard)), S_OK);
  EXPECT_EQ(standard->Operation36(annotation), 1);
  EXPECT_EQ(standard->Operation37(annotation), 2);
  EXPECT_EQ(standard->Operation39(annotation, 0), 0) << "another question";
  EXPECT_EQ(standard->Operation39(annotation, 1), 1);
  EXPECT_EQ(standard->Operation36(nullptr), 0);
  const std::vector<QORZEKStandardService::SlotCall> calls = QORZEKStandardService::SlotCalls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[3].slot, 39);
  EXPECT_EQ(calls[3].question, 1);
  EXPECT_EQ(calls[3].object, QORIdentityOf(annotation));
  QORResetPlatform();
  EXPECT_EQ(standard->Operation36(annotation), 0) << "forgotten by the reset";
  standard->Release();
  annotation->Release();
}

TEST_F(StandardAndVersioningServices, TheCreationLevelAndTheAgeTest) {
  auto* annotation = new QORObject("QORTPSDatum");
  auto* unknown = new QORObject("QORTPSDatum");
  QORTTRSVersionningServicesSetCreationLevel(annotation, 6, 421, 0, 9);
  QORITTRSVersionningServices* services = nullptr;
  ASSERT_EQ(CreateQORITTRSVersionningServices(&services), S_OK);
  int first = 0, second = 0, third = 0, fourth = 0;
  ASSERT_EQ(services->GetCreationLevel(annotation, &first, &second, &third, &fourth), S_OK);
  EXPECT_EQ((std::vector<int>{first, second, third, fourth}), (std::vector<int>{6, 421, 0, 9}));
  EXPECT_EQ(services->GetCreationLevel(annotation, &first, &second, &third, nullptr), S_OK) << "no fourth asked";
  const struct {
    int first, second, third;
    unsigned char older;
  } cases[] = {{6, 421, 0, 0}, {6, 421, 1, 1}, {6, 422, 0, 1}, {7, 0, 0, 1}, {6, 420, 9, 0}, {5, 999, 9, 0}};
  for (const auto& c : cases) {
    unsigned char older = 7;
    EXPECT_EQ(services->IsOlderThan(annotation, c.first, c.second, c.third, &older), S_OK);
    EXPECT_EQ(older, c.older) << c.first << "." << c.second << "." << c.third;
  }
  unsigned char older = 7;
  EXPECT_EQ(services->IsOlderThan(unknown, 6, 421, 0, &older), E_FAIL);
  EXPECT_EQ(older, 7) << "the caller's preset stays";
  EXPECT_EQ(services->GetCreationLevel(nullptr, &first, &second, &third, &fourth), E_INVALIDARG);
  services->Release();
  unknown->Release();
  annotation->Release();
}
