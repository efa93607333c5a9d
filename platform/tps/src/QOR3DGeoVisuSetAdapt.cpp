#include "QOR3DGeoVisuSetAdapt.h"

#include "QOR3DBagRep.h"
#include "QORIUnknownList.h"
#include "QORPerObject.h"
#include "QORTPSModelToolBox.h"

namespace {
struct AdapterState {
  QORPerObject<bool> relatedOn;
  int colour[3] = {255, 165, 0};
};
AdapterState& State() {
  static AdapterState state;
  return state;
}
constexpr int kRelatedInheritance = 4100;
}  // namespace

QOR3DGeoVisuSetAdapt::QOR3DGeoVisuSetAdapt() = default;
QOR3DGeoVisuSetAdapt::~QOR3DGeoVisuSetAdapt() = default;

bool QOR3DGeoVisuSetAdapt::IsRelatedSurfaceOn() {
  const bool* on = State().relatedOn.Find(GetImpl());
  return on && *on;
}

HRESULT QOR3DGeoVisuSetAdapt::FillRelatedSurfaceBag(QORIUnknownList* iTTRSList, QOR3DBagRep* ioBag) {
  if (!iTTRSList || !ioBag) return E_INVALIDARG;
  unsigned count = 0;
  iTTRSList->Count(&count);
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown* item = nullptr;
    if (FAILED(iTTRSList->Item(index, &item)) || !item) continue;
    QORTPSModelToolBox::GetTTRSRep(item, ioBag);
    item->Release();
  }
  return S_OK;
}

HRESULT QOR3DGeoVisuSetAdapt::ApplyRelatedGraphicProperties(QOR3DBagRep* iBag, QORBaseUnknown*) {
  if (!iBag) return E_INVALIDARG;
  iBag->SetColorRGBA(State().colour[0], State().colour[1], State().colour[2], 255);
  iBag->SetInheritanceMode(kRelatedInheritance);
  return S_OK;
}

int QOR3DGeoVisuSetAdapt::ModifyRep(QORNotification* iNotification) {
  ++ownModifies_;
  return QORExtIVisu::ModifyRep(iNotification);
}

void QOR3DGeoVisuSetAdapt::SetRelatedSurfaceOn(QORBaseUnknown* iSet, bool iOn) { State().relatedOn.Set(iSet, iOn); }

void QOR3DGeoVisuSetAdapt::SetRelatedSurfaceColour(int iRed, int iGreen, int iBlue) {
  State().colour[0] = iRed;
  State().colour[1] = iGreen;
  State().colour[2] = iBlue;
}

void QOR3DGeoVisuSetAdapt::Reset() {
  State().relatedOn.Clear();
  State().colour[0] = 255;
  State().colour[1] = 165;
  State().colour[2] = 0;
}
