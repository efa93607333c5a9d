/*
 * Serves the editor settings from two sources: the marking and the Operation45 flag come from
 * process-wide atomics, while named doubles come from the setting repository at each call. Since
 * no value lives in a controller, a setter changes the answers of existing controllers too.
 */
#include "QORTPSEditorUIZEKSettingCtrl.h"

#include <atomic>
#include <new>

#include "QORSysSettingRepository.h"

namespace {
std::atomic<unsigned char> marking{0};
std::atomic<bool> available{true};
std::atomic<bool> operation45{true};
std::atomic<int> reads{0};
}  // namespace

class QORTPSEditorUIZEKSettingCtrl::SettingFacet
    : public QORFacet<QORITPSEditorUIZEKSettingAtt, QORTPSEditorUIZEKSettingCtrl> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetNonSemanticMarking(unsigned char* oMarking) override {
    // Counted before the pointer check, so calls that end in E_POINTER are part of GetReadCount.
    ++reads;
    if (!oMarking) return E_POINTER;
    *oMarking = marking;
    return S_OK;
  }
  HRESULT Operation45(bool* oValue) override {
    ++reads;
    if (!oValue) return E_POINTER;
    *oValue = operation45;
    return S_OK;
  }
  // A double setting of the repository "QORTPSEditor"; E_FAIL when it has none.
  HRESULT GetAttributeValue(const char* iName, double* oValue) override {
    ++reads;
    if (!iName || !oValue) return E_POINTER;
    QORSysSettingRepository* editor = QORSysSettingRepository::GetRepository("QORTPSEditor");
    double value = 0.0;
    // Only the double store is searched: an attribute written as an int, such as DimDesignMode
    // with its default, gives E_FAIL. The local value leaves the caller's variable untouched on
    // failure.
    if (!editor || FAILED(editor->ReadAttr(iName, &value, 1))) return E_FAIL;
    *oValue = value;
    return S_OK;
  }
};

QORTPSEditorUIZEKSettingCtrl::QORTPSEditorUIZEKSettingCtrl() : QORObject(Name) {}

QORBaseUnknown* QORTPSEditorUIZEKSettingCtrl::Create() {
  if (!available) return nullptr;
  return new (std::nothrow) QORTPSEditorUIZEKSettingCtrl();
}

void QORTPSEditorUIZEKSettingCtrl::SetNonSemanticMarking(unsigned char iMarking) { marking = iMarking; }
void QORTPSEditorUIZEKSettingCtrl::SetAvailable(bool iAvailable) { available = iAvailable; }
void QORTPSEditorUIZEKSettingCtrl::SetOperation45(bool iValue) { operation45 = iValue; }
int QORTPSEditorUIZEKSettingCtrl::GetReadCount() { return reads; }

// Four separate stores, so another thread may see some values reset and others not yet. Attributes
// in the repository are left alone.
void QORTPSEditorUIZEKSettingCtrl::Reset() {
  marking = 0;
  operation45 = true;
  available = true;
  reads = 0;
}

HRESULT QORTPSEditorUIZEKSettingCtrl::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSEditorUIZEKSettingAtt) return ProvideFacet<SettingFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
