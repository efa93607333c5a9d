// The 3D visu of surface sets: a representation made of the representations
// of the set's elements (a simple set) or of its member surface sets (a
// composite set). Every BuildRep makes a new representation for the caller.
#pragma once

#include "QORExtIVisu.h"
#include "QORExtensionMacros.h"

class QORE3DGeoVisuTTRSMk1 : public QORExtIVisu {
  QOR_DECLARE_CLASS(QORE3DGeoVisuTTRSMk1)
 public:
  QORE3DGeoVisuTTRSMk1() = default;
  ~QORE3DGeoVisuTTRSMk1() override = default;

  QORRep* BuildRep() override;

 private:
  // The new representations of the member surface sets of a composite set.
  static void AddMemberReps(QORBaseUnknown* iTTRS, QORRep* iBag);
  // The new representations of the elements of a simple set.
  static void AddElementReps(QORBaseUnknown* iTTRS, QORRep* iBag);
};
