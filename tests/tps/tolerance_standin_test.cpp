// The tolerance stand-in answers only the interfaces it was given, hands
// back what it was given, records its calls and fails where told; a frame
// gives a modifier per datum.
#include <gtest/gtest.h>

#include "QORITPSMaterialCondition.h"
#include "QORITPSToleranceInterfaces.h"
#include "QORTPSReferenceFrameObject.h"
#include "QORTPSToleranceObject.h"

TEST(ToleranceStandIn, AnswersWhatItWasGivenAndFailsWhereTold) {
  auto* tolerance = new QORTPSToleranceObject("QORTPSToleranceWithDRF");
  QORBaseUnknown_var keepTolerance = QORBaseUnknown_var::Adopt(tolerance);
  EXPECT_FALSE(QORQuery<QORITPSToleranceZone>(tolerance));
  EXPECT_FALSE(QORQuery<QORITPSAssociatedRefFrame>(tolerance));

  tolerance->SetZoneValue(1, 0.05);
  tolerance->SetZoneForm(20);
  QORITPSToleranceZone_var zone = QORQuery<QORITPSToleranceZone>(tolerance);
  ASSERT_TRUE(zone);
  double value = 0;
  EXPECT_EQ(zone->GetValue(1, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.05);
  EXPECT_EQ(zone->GetValue(2, &value), E_INVALIDARG);
  int form = 0;
  EXPECT_EQ(zone->GetZoneForm(&form), S_OK);
  EXPECT_EQ(form, 20);
  tolerance->Fail("GetZoneForm");
  EXPECT_EQ(zone->GetZoneForm(&form), E_FAIL);

  auto* frame = new QORTPSReferenceFrameObject();
  QORBaseUnknown_var keepFrame = QORBaseUnknown_var::Adopt(frame);
  tolerance->SetReferenceFrame(frame);
  QORITPSAssociatedRefFrame_var associated = QORQuery<QORITPSAssociatedRefFrame>(tolerance);
  QORBaseUnknown_var held;
  EXPECT_EQ(associated->GetReferenceFrame(held.Out()), S_OK);
  EXPECT_EQ(held.get(), QORQuery<QORBaseUnknown>(frame).get());

  tolerance->SetDynamicProfileFlags(1, 0, 1);
  QORITPSDynamicProfile_var profile = QORQuery<QORITPSDynamicProfile>(tolerance);
  int flags[3] = {-1, -1, -1};
  profile->GetFirstFlag(&flags[0]);
  profile->GetSecondFlag(&flags[1]);
  profile->GetThirdFlag(&flags[2]);
  EXPECT_EQ(flags[0] * 100 + flags[1] * 10 + flags[2], 101);
  EXPECT_EQ(tolerance->ToleranceCalls().Count("GetSecondFlag"), 1);

  frame->SetMaterialCondition(2, 2, 0);
  frame->SetDatumMaterialCondition(2, 2, 2);
  QORITPSMaterialCondition_var conditions = QORQuery<QORITPSMaterialCondition>(frame);
  int modifier = -1;
  EXPECT_EQ(conditions->GetDatumMaterialCondition(2, 1, &modifier), S_OK);
  EXPECT_EQ(modifier, 0);
  EXPECT_EQ(conditions->GetDatumMaterialCondition(2, 2, &modifier), S_OK);
  EXPECT_EQ(modifier, 2);
}
