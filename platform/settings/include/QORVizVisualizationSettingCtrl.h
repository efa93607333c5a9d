// The platform's controller of the visualization settings, created by name
// ("QORVizVisualizationSettingCtrl", an entry of the platform's service
// table); it answers QORIVizVisualizationSettingAtt. A new controller is made
// at each creation; all of them answer the colour set here (process-wide:
// red (255, 0, 0) at start; the value is written as given, also outside 0 to
// 255, so that a reader's handling of such values can be shown), and every
// read is counted. A test can make the controller absent (creation fails).
#pragma once

#include "QORIVizVisualizationSettingAtt.h"
#include "QORObject.h"

class QORVizVisualizationSettingCtrl : public QORObject {
 public:
  static constexpr const char* Name = "QORVizVisualizationSettingCtrl";

  QORVizVisualizationSettingCtrl();
  static QORBaseUnknown* Create();

  static void SetSectionCurveColor(int iRed, int iGreen, int iBlue);
  static void SetAvailable(bool iAvailable);
  static int GetReadCount();
  // Back to the start: red, available, no read counted.
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SettingFacet;
};
