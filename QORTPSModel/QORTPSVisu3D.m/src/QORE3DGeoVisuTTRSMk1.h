// The 3D visu of surface sets: a representation made of the representations
// of the set's elements (a simple set) or of its member surface sets (a
// composite set). Every BuildRep makes a new representation for the caller.
//
// An element that builds no representation is shown by copies of the faces
// the annotations of the set show for it: each copy goes into the
// representation above the face in the annotation's display (its father),
// which joins the set's bag. Those fathers belong to the annotations'
// displays, so the visu keeps the copies it put there and takes them out
// again at its next build (and when it goes): a father never holds more
// than the copy of the last build.
#pragma once

#include <vector>

#include "QORExtIVisu.h"
#include "QORExtensionMacros.h"

class QOR3DFaceGP;

class QORE3DGeoVisuTTRSMk1 : public QORExtIVisu {
  QOR_DECLARE_CLASS(QORE3DGeoVisuTTRSMk1)
 public:
  QORE3DGeoVisuTTRSMk1() = default;
  ~QORE3DGeoVisuTTRSMk1() override;

  QORRep* BuildRep() override;

  // A new face primitive holding the source's vertices, normals, triangles,
  // strips and fans and its precomputed values, no texture, allocation mode
  // 3 and flags 21 (the vertex format and drawing flags); planar for a
  // planar source. Null when it cannot be made.
  static QOR3DFaceGP* CopyFace(const QOR3DFaceGP& iSource);

 private:
  // The new representations of the member surface sets of a composite set.
  static void AddMemberReps(QORBaseUnknown* iTTRS, QORRep* iBag);
  // The new representations of the elements of a simple set.
  void AddElementReps(QORBaseUnknown* iTTRS, QORRep* iBag);
  // The copies of the faces the set's annotations show for the element.
  void AddFaceCopies(QORBaseUnknown* iTTRS, QORBaseUnknown* iElement, QORRep* iBag);
  // Takes the copies of the last build out of their fathers.
  void RemoveCopies();

  std::vector<QORRep*> copies_;  // one reference held on each
};
