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

 private:
  QORPLMRepReferenceObject* part_;
  QORTPSSetObject* set_;
  QORMmrTTRSObject* plane_;
  QORMmrTTRSObject* cylinder_;
  QORMmrTTRSObject* holes_;
  QORMmrTTRSObject* hole_[3];
};
