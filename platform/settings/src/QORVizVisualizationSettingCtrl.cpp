/*
 * Answers the section curve colour from a single process-wide state that the static setters change
 * and every controller's facet reads. Nothing is stored in the controllers, so those already
 * created follow a new colour, and making them unavailable affects only later creations. The state
 * is a plain struct without any locking.
 */
#include "QORVizVisualizationSettingCtrl.h"

#include <new>

namespace {
struct State {
  int colour[3] = {255, 0, 0};
  bool available = true;
  int reads = 0;
};
State& Current() {
  static State state;
  return state;
}
}  // namespace

class QORVizVisualizationSettingCtrl::SettingFacet
    : public QORFacet<QORIVizVisualizationSettingAtt, QORVizVisualizationSettingCtrl> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSectionCurveColor(int* oRed, int* oGreen, int* oBlue) override {
    // Calls refused for a null pointer count as reads too.
    ++Current().reads;
    // All three pointers are checked before the first write, so a refused call leaves no partial
    // colour.
    if (!oRed || !oGreen || !oBlue) return E_POINTER;
    *oRed = Current().colour[0];
    *oGreen = Current().colour[1];
    *oBlue = Current().colour[2];
    return S_OK;
  }
};

QORVizVisualizationSettingCtrl::QORVizVisualizationSettingCtrl() : QORObject(Name) {}

QORBaseUnknown* QORVizVisualizationSettingCtrl::Create() {
  if (!Current().available) return nullptr;
  return new (std::nothrow) QORVizVisualizationSettingCtrl();
}

void QORVizVisualizationSettingCtrl::SetSectionCurveColor(int iRed, int iGreen, int iBlue) {
  Current().colour[0] = iRed;
  Current().colour[1] = iGreen;
  Current().colour[2] = iBlue;
}

void QORVizVisualizationSettingCtrl::SetAvailable(bool iAvailable) { Current().available = iAvailable; }

int QORVizVisualizationSettingCtrl::GetReadCount() { return Current().reads; }

// A fresh State brings back the initial values of its members, the read count included.
void QORVizVisualizationSettingCtrl::Reset() { Current() = State(); }

HRESULT QORVizVisualizationSettingCtrl::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIVizVisualizationSettingAtt) return ProvideFacet<SettingFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
