/*
 * Answers the tree settings by reading the repository afresh at each call, so a changed attribute
 * shows at once in controllers that already exist. The facet does the reading, the static methods
 * write or remove the attributes behind it, and a process-wide state holds the availability and
 * the count of creations. Turning availability off stops new controllers only; those already made
 * go on answering.
 */
#include "QORTPSEditorUIZEKInfraSettingCtrl.h"

#include <new>

#include "QORITPSEditorUIZEKInfraSettingAtt.h"
#include "QORSysSettingRepository.h"

namespace {
struct ControllerState {
  bool available = true;
  int requests = 0;
};
ControllerState& State() {
  static ControllerState state;
  return state;
}

// The default stays in value when the repository is missing or ReadAttr fails, because a failed
// ReadAttr writes nothing. Any non-zero number becomes 1, so a stored 5 is answered as 1.
HRESULT ReadSwitch(const char* iAttribute, int iDefault, unsigned char* oValue) {
  if (!oValue) return E_POINTER;
  int value = iDefault;
  if (QORSysSettingRepository* repository =
          QORSysSettingRepository::GetRepository(QORTPSEditorUIZEKInfraSettingCtrl::RepositoryName))
    repository->ReadAttr(iAttribute, &value, 1);
  *oValue = value != 0 ? 1 : 0;
  return S_OK;
}
}  // namespace

class QORTPSEditorUIZEKInfraSettingCtrl::SettingFacet
    : public QORFacet<QORITPSEditorUIZEKInfraSettingAtt, QORTPSEditorUIZEKInfraSettingCtrl> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSetSubNodeSetting(unsigned char* oValue) override { return ReadSwitch("SetSubNode", 1, oValue); }
  HRESULT GetViewSubNodeSetting(unsigned char* oValue) override { return ReadSwitch("ViewSubNode", 0, oValue); }
  HRESULT GetFeatureNodeSetting(unsigned char* oValue) override { return ReadSwitch("FeatureNode", 0, oValue); }
  // Not a yes/no switch: the value is kept as written (one byte).
  HRESULT GetViewOriginSetting(unsigned char* oValue) override {
    if (!oValue) return E_POINTER;
    // Same fallback as ReadSwitch, but without reducing the value to 0 or 1. The cast keeps the
    // low byte only: a stored 3 stays 3, and 258 comes out as 2.
    int value = 2;
    if (QORSysSettingRepository* repository =
            QORSysSettingRepository::GetRepository(QORTPSEditorUIZEKInfraSettingCtrl::RepositoryName))
      repository->ReadAttr("ViewOrigin", &value, 1);
    *oValue = static_cast<unsigned char>(value);
    return S_OK;
  }
};

QORTPSEditorUIZEKInfraSettingCtrl::QORTPSEditorUIZEKInfraSettingCtrl() : QORObject(ComponentName) {}

QORBaseUnknown* QORTPSEditorUIZEKInfraSettingCtrl::Create() {
  // Counted first, so that a refused creation is included in CreationRequests.
  ++State().requests;
  if (!State().available) return nullptr;
  return new (std::nothrow) QORTPSEditorUIZEKInfraSettingCtrl();
}

void QORTPSEditorUIZEKInfraSettingCtrl::SetSwitches(bool iSetSubNode, bool iViewSubNode, bool iFeatureNode) {
  // Each of the three writes notifies on its own, so a callback on the first one still reads the
  // old values of the other two.
  QORSysSettingRepository* repository = QORSysSettingRepository::CreateRepository(RepositoryName);
  repository->WriteAttr("SetSubNode", iSetSubNode ? 1 : 0);
  repository->WriteAttr("ViewSubNode", iViewSubNode ? 1 : 0);
  repository->WriteAttr("FeatureNode", iFeatureNode ? 1 : 0);
}

void QORTPSEditorUIZEKInfraSettingCtrl::ResetSwitches() {
  // Looks the repository up without creating it: when there is none, the defaults hold already.
  // RemoveAttr sends no notification.
  if (QORSysSettingRepository* repository = QORSysSettingRepository::GetRepository(RepositoryName)) {
    repository->RemoveAttr("SetSubNode");
    repository->RemoveAttr("ViewSubNode");
    repository->RemoveAttr("FeatureNode");
    // SetSwitches does not write this one, yet it is cleared as well, which brings the view-origin
    // code back to 2.
    repository->RemoveAttr("ViewOrigin");
  }
}

void QORTPSEditorUIZEKInfraSettingCtrl::SetAvailable(bool iAvailable) { State().available = iAvailable; }

int QORTPSEditorUIZEKInfraSettingCtrl::CreationRequests() { return State().requests; }

HRESULT QORTPSEditorUIZEKInfraSettingCtrl::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSEditorUIZEKInfraSettingAtt) return ProvideFacet<SettingFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
