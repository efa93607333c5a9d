/*
 * Lets a draw item take graphic settings through its interface and have them read back on the
 * object; the last value set for a kind wins.
 */
#include "QORDrawItemStandIn.h"

#include "QORIDrawItem.h"

class QORDrawItemStandIn::ItemFacet : public QORFacet<QORIDrawItem, QORDrawItemStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT SetGraphicSetting(int iKind, int iValue) override {
    owner().calls_.Record("QORIDrawItem", "SetGraphicSetting", iKind, iValue);
    owner().settings_[iKind] = iValue;
    return S_OK;
  }
};

QORDrawItemStandIn::QORDrawItemStandIn() : QORObject("QORDrawItem") {}

// -1 marks a kind that was not set, so it cannot be told from a stored -1.
int QORDrawItemStandIn::GraphicSetting(int iKind) const {
  auto found = settings_.find(iKind);
  return found == settings_.end() ? -1 : found->second;
}

HRESULT QORDrawItemStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrawItem) return ProvideFacet<ItemFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
