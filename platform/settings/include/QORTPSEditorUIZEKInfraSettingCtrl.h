// The setting controller of the annotation tree's infrastructure, the
// component "QORTPSEditorUIZEKInfraSettingCtrl" created by name. It answers
// QORITPSEditorUIZEKInfraSettingAtt from the setting repository
// "QORTPSEditorUIZEKInfra" (attributes "SetSubNode", "ViewSubNode",
// "FeatureNode", each one int, non-zero meaning yes), read at each call; an
// attribute that is not there gives its default: 1, 0 and 0. The view-origin
// code is the attribute "ViewOrigin" read as a byte (default 2).
//
// A test can make the controller impossible to create (SetAvailable(false)),
// as when the host lacks it; every creation asked is counted.
#pragma once

#include "QORObject.h"

class QORTPSEditorUIZEKInfraSettingCtrl : public QORObject {
 public:
  static constexpr const char* ComponentName = "QORTPSEditorUIZEKInfraSettingCtrl";
  static constexpr const char* RepositoryName = "QORTPSEditorUIZEKInfra";

  QORTPSEditorUIZEKInfraSettingCtrl();
  static QORBaseUnknown* Create();

  // Writes the three settings into the repository (creating it).
  static void SetSwitches(bool iSetSubNode, bool iViewSubNode, bool iFeatureNode);
  // Removes the three attributes: the defaults hold again.
  static void ResetSwitches();
  static void SetAvailable(bool iAvailable);
  static int CreationRequests();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SettingFacet;
};
