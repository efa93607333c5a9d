// The infrastructure setting controller of the annotation tree, created by
// name: its three switches, their defaults, and a host without it.
#include <gtest/gtest.h>

#include "QORComponentFactory.h"
#include "QORITPSEditorUIZEKInfraSettingAtt.h"
#include "QORSysSettingRepository.h"
#include "QORTPSEditorUIZEKInfraSettingCtrl.h"

namespace {

// Each field starts at 9, a value no getter is expected to give, so a switch that was never
// written can be told from one that was read.
struct Switches {
  unsigned char set = 9, view = 9, feature = 9;
};

// Creates the controller by name again at each call and reads its three switches. When creation
// fails the error goes back before any getter runs, so oSwitches keeps what it held; the results
// of the getters themselves are not looked at.
HRESULT Read(Switches& oSwitches) {
  QORVar<QORITPSEditorUIZEKInfraSettingAtt> settings;
  const HRESULT created = QORInstantiateComponent("QORTPSEditorUIZEKInfraSettingCtrl",
                                                  IID_QORITPSEditorUIZEKInfraSettingAtt, settings.OutPointer());
  if (FAILED(created)) return created;
  settings->GetSetSubNodeSetting(&oSwitches.set);
  settings->GetViewSubNodeSetting(&oSwitches.view);
  settings->GetFeatureNodeSetting(&oSwitches.feature);
  return S_OK;
}

TEST(InfraSettingController, DefaultsThenWhatTheRepositoryHolds) {
  QORTPSEditorUIZEKInfraSettingCtrl::ResetSwitches();
  Switches switches;
  ASSERT_EQ(Read(switches), S_OK);
  EXPECT_EQ(switches.set, 1);
  EXPECT_EQ(switches.view, 0);
  EXPECT_EQ(switches.feature, 0);
  // The values 0 to 7 cover the eight combinations of three switches. With bits = 5, for example,
  // set and feature are expected as 1 and view as 0.
  for (int bits = 0; bits < 8; ++bits) {
    QORTPSEditorUIZEKInfraSettingCtrl::SetSwitches(bits & 1, bits & 2, bits & 4);
    ASSERT_EQ(Read(switches), S_OK);
    EXPECT_EQ(switches.set, (bits & 1) ? 1 : 0);
    EXPECT_EQ(switches.view, (bits & 2) ? 1 : 0);
    EXPECT_EQ(switches.feature, (bits & 4) ? 1 : 0);
  }
  // Read at each call: a change is seen by the next read.
  QORSysSettingRepository::GetRepository(QORTPSEditorUIZEKInfraSettingCtrl::RepositoryName)
      ->WriteAttr("ViewSubNode", 5);
  ASSERT_EQ(Read(switches), S_OK);
  // The attribute holds 5, yet the switch is expected as 1 and not as the raw number.
  EXPECT_EQ(switches.view, 1);
  QORTPSEditorUIZEKInfraSettingCtrl::ResetSwitches();
}

TEST(InfraSettingController, AHostWithoutItCannotCreateIt) {
  // The counter is compared with this starting value. The refused creation below counts as a
  // request too, hence requests + 1.
  const int requests = QORTPSEditorUIZEKInfraSettingCtrl::CreationRequests();
  QORTPSEditorUIZEKInfraSettingCtrl::SetAvailable(false);
  Switches switches;
  EXPECT_TRUE(FAILED(Read(switches)));
  EXPECT_EQ(switches.set, 9);
  QORTPSEditorUIZEKInfraSettingCtrl::SetAvailable(true);
  EXPECT_EQ(QORTPSEditorUIZEKInfraSettingCtrl::CreationRequests(), requests + 1);
  QORVar<QORITPSEditorUIZEKInfraSettingAtt> settings;
  ASSERT_EQ(QORInstantiateComponent("QORTPSEditorUIZEKInfraSettingCtrl", IID_QORITPSEditorUIZEKInfraSettingAtt,
                                    settings.OutPointer()),
            S_OK);
  EXPECT_EQ(settings->GetSetSubNodeSetting(nullptr), E_POINTER);
}

}  // namespace
