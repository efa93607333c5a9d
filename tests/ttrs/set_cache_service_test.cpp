// The surface-set cache service: one update flag and one cache mode shared by
// every service object, every call recorded, a creation that can be refused,
// and the reset.
#include <gtest/gtest.h>

#include "QORTTRSSetCacheServices.h"

TEST(SetCacheService, ModeSharedByEveryServiceAndReset) {
  QORTTRSSetCacheServices::Reset();
  SetCacheService* first = nullptr;
  SetCacheService* second = nullptr;
  ASSERT_EQ(CreateQORITTRSSetCacheMngtSinglServices(&first), S_OK);
  ASSERT_EQ(CreateQORITTRSSetCacheMngtSinglServices(&second), S_OK);
  int mode = -1;
  ASSERT_EQ(first->GetMode(&mode), S_OK);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(first->GetMode(nullptr), E_POINTER);
  ASSERT_EQ(first->SetMode(3), S_OK);
  ASSERT_EQ(second->GetMode(&mode), S_OK);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(QORTTRSSetCacheServices::Mode(), 3);
  EXPECT_EQ(QORTTRSSetCacheServices::Calls().Count("SetMode"), 1);
  EXPECT_EQ(QORTTRSSetCacheServices::Calls().Count("GetMode"), 3);
  first->Release();
  second->Release();

  QORTTRSSetCacheServices::SetUnavailable(true);
  SetCacheService* none = reinterpret_cast<SetCacheService*>(1);
  EXPECT_EQ(CreateQORITTRSSetCacheMngtSinglServices(&none), E_FAIL);
  EXPECT_EQ(none, nullptr);
  QORTTRSSetCacheServices::Reset();
  EXPECT_EQ(QORTTRSSetCacheServices::Mode(), 1);
  ASSERT_EQ(CreateQORITTRSSetCacheMngtSinglServices(&first), S_OK);
  first->Release();
  EXPECT_EQ(CreateQORITTRSSetCacheMngtSinglServices(nullptr), E_POINTER);
}
