// The platform's setting controller of the annotation editor, created by name
// ("QORTPSEditorUIZEKSettingCtrl", an entry of the platform's service table); it answers
// QORITPSEditorUIZEKSettingAtt. A new controller is made at each creation;
// all of them answer the values set here (process-wide, for tests and the
// host program), and every read is counted.
#pragma once

#include "QORITPSEditorUIZEKSettingAtt.h"
#include "QORObject.h"

class QORTPSEditorUIZEKSettingCtrl : public QORObject {
 public:
  static constexpr const char* Name = "QORTPSEditorUIZEKSettingCtrl";

  QORTPSEditorUIZEKSettingCtrl();
  static QORBaseUnknown* Create();

  // The value GetNonSemanticMarking answers (0 at start).
  static void SetNonSemanticMarking(unsigned char iMarking);
  // The value Operation45 answers (true at start).
  static void SetOperation45(bool iValue);
  // With false the controller cannot be created (creation by name fails).
  static void SetAvailable(bool iAvailable);
  static int GetReadCount();
  // Back to the start: marking 0, Operation45 true, available, no read counted.
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SettingFacet;
};
