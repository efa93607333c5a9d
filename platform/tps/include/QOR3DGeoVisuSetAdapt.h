// The host's visu adapter of annotation sets (a QORExtIVisu): whether the
// set's related surfaces are shown (per set, as a test or the host program
// switches it; off at start), the bag of those surfaces (the meshed faces of
// each surface set of a list) and their graphic properties (the related-
// surface colour, process-wide, (255, 165, 0) at start, with inheritance
// 4100). Its own ModifyRep is the visu adapter's, counted per adapter.
// Reset (in QORResetPlatform) switches every set off and restores the colour.
#pragma once

#include "QORExtIVisu.h"

class QOR3DBagRep;
class QORIUnknownList;

class QOR3DGeoVisuSetAdapt : public QORExtIVisu {
 public:
  QOR3DGeoVisuSetAdapt();
  ~QOR3DGeoVisuSetAdapt() override;

  bool IsRelatedSurfaceOn();
  // Adds to the bag the representation of each surface set of the list;
  // E_INVALIDARG for a null list or bag.
  HRESULT FillRelatedSurfaceBag(QORIUnknownList* iTTRSList, QOR3DBagRep* ioBag);
  // Gives the bag the related-surface colour; E_INVALIDARG for a null bag.
  HRESULT ApplyRelatedGraphicProperties(QOR3DBagRep* iBag, QORBaseUnknown* iContext);
  int ModifyRep(QORNotification* iNotification) override;
  int GetOwnModifyCount() const { return ownModifies_; }

  static void SetRelatedSurfaceOn(QORBaseUnknown* iSet, bool iOn);
  static void SetRelatedSurfaceColour(int iRed, int iGreen, int iBlue);
  static void Reset();

 private:
  int ownModifies_ = 0;
};
