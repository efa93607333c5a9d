// The sample part of the surface-set model: one part document (a
// representation reference holding one active ISO annotation set) with three
// surface sets:
//   plane     a simple planar set, the top face z = 10 (feature type 22);
//   cylinder  a simple cylindrical set, a shaft of diameter 20 along z
//             (feature type 24);
//   holes     a composite cylindrical set of three holes of diameter 6 along z
//             (feature type 50), its members the three hole sets.
// Each set lies in the part document. The model holds one reference on each
// object and releases them when destroyed.
//
// A kernel-made block (x, y in [-10, 10], z in [0, 10], a through hole of
// radius 2 along z) is made on first request (BlockTop, BlockHole) in a
// container the model holds: its top face and its hole face (reversed in the
// body) back two simple sets (classes 2 and 1) whose geometric support
// (QORITPSTTRSRelatedElements, kind 1) is the face's B-rep access (a
// QORModelGeometryObject). QORResetPlatform forgets the supports;
// BindBlockSupports gives them again.
// The same block with its edge x = 10, y = 10 rounded by the modeler (radius
// 2) is made in the container on first request (BlockFillet): a simple set
// of advanced class 18 (a fillet, canonicity 0) on the rounded face, marked
// as a fillet of radius 2, its surface in the container.
#pragma once

#include "QORMmrTTRSObject.h"
#include "QORPLMRepReferenceObject.h"
#include "QORTPSSetObject.h"

class QORTTRSSampleModel {
 public:
  QORTTRSSampleModel();
  ~QORTTRSSampleModel();
  QORTTRSSampleModel(const QORTTRSSampleModel&) = delete;
  QORTTRSSampleModel& operator=(const QORTTRSSampleModel&) = delete;

  QORPLMRepReferenceObject* Part() const { return part_; }
  QORTPSSetObject* AnnotationSet() const { return set_; }
  QORMmrTTRSObject* Plane() const { return plane_; }
  QORMmrTTRSObject* Cylinder() const { return cylinder_; }
  QORMmrTTRSObject* Holes() const { return holes_; }
  QORMmrTTRSObject* Hole(int iIndex) const { return (iIndex >= 0 && iIndex < 3) ? hole_[iIndex] : nullptr; }
  QORMmrTTRSObject* BlockTop();
  QORMmrTTRSObject* BlockHole();
  QORMmrTTRSObject* BlockFillet();
  void BindBlockSupports();

 private:
  QORPLMRepReferenceObject* part_;
  QORTPSSetObject* set_;
  QORMmrTTRSObject* plane_;
  QORMmrTTRSObject* cylinder_;
  QORMmrTTRSObject* holes_;
  QORMmrTTRSObject* hole_[3];
  void MakeBlock();
  QORBaseUnknown* blockContainer_ = nullptr;
  QORMmrTTRSObject* blockTop_ = nullptr;
  QORMmrTTRSObject* blockHole_ = nullptr;
  QORMmrTTRSObject* blockFillet_ = nullptr;
  QORBaseUnknown* blockSupports_[2] = {nullptr, nullptr};
};
