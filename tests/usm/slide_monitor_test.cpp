// The slide monitor: services only while a session is open, reads answered
// from what the slide holds, every call recorded.
#include <gtest/gtest.h>

#include "QORPlatformReset.h"
#include "QORUSMMonitor.h"

class SlideMonitor : public ::testing::Test {
 protected:
  void SetUp() override { QORResetPlatform(); }
  void TearDown() override { QORResetPlatform(); }
};

TEST_F(SlideMonitor, GivesServicesOnlyWhileASessionIsOpen) {
  EXPECT_EQ(QORUSMMonitor::GetServices(), nullptr);
  QORUSMMonitor::SetAvailable(true);
  QORIUSMServices_var services = QORIUSMServices_var::Adopt(QORUSMMonitor::GetServices());
  EXPECT_TRUE(services);
  QORUSMMonitor::Reset();
  EXPECT_EQ(QORUSMMonitor::GetServices(), nullptr);
}

TEST_F(SlideMonitor, AnswersOnlyThePairsTheSlideHolds) {
  QORUSMMonitor::SetAvailable(true);
  QORVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  QORUSMMonitor::SetSlideValues(QORVPColor, QORVPLine, red);
  QORIUSMServices_var services = QORIUSMServices_var::Adopt(QORUSMMonitor::GetServices());
  ASSERT_TRUE(services);
  QORVisPropertiesValues read;
  EXPECT_EQ(services->GetPropertiesAtt(nullptr, read, QORVPColor, QORVPLine, 0, 0), S_OK);
  int r = 0, g = 0, b = 0, a = 0;
  read.GetColor(r, g, b, a);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(services->GetPropertiesAtt(nullptr, read, QORVPColor, QORVPLine + 1, 0, 0), E_FAIL);
  ASSERT_EQ(QORUSMMonitor::Calls().size(), 2u);
  EXPECT_FALSE(QORUSMMonitor::Calls()[0].write);
  EXPECT_EQ(QORUSMMonitor::Calls()[1].geomType, QORVPLine + 1);
}

TEST_F(SlideMonitor, KeepsAWriteOnlyWhenItRecordsWrites) {
  QORUSMMonitor::SetAvailable(true);
  QORIUSMServices_var services = QORIUSMServices_var::Adopt(QORUSMMonitor::GetServices());
  ASSERT_TRUE(services);
  QORVisPropertiesValues blue;
  blue.SetColor(0, 0, 255);
  QORVisPropertiesValues read;
  EXPECT_EQ(services->SetPropertiesAtt(nullptr, blue, QORVPColor, QORVPLine, 0, 0), S_OK);
  EXPECT_EQ(services->GetPropertiesAtt(nullptr, read, QORVPColor, QORVPLine, 0, 0), E_FAIL);
  QORUSMMonitor::SetRecordsWrites(true);
  EXPECT_EQ(services->SetPropertiesAtt(nullptr, blue, QORVPColor, QORVPLine, 0, 0), S_OK);
  EXPECT_EQ(services->GetPropertiesAtt(nullptr, read, QORVPColor, QORVPLine, 0, 0), S_OK);
  int r = 0, g = 0, b = 0, a = 0;
  read.GetColor(r, g, b, a);
  EXPECT_EQ(b, 255);
  ASSERT_EQ(QORUSMMonitor::Calls().size(), 4u);
  EXPECT_TRUE(QORUSMMonitor::Calls()[0].write);
  EXPECT_TRUE(QORUSMMonitor::Calls()[2].write);
}
