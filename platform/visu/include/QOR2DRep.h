// Base of the 2D representations: a rep whose bounding element is a 2D box.
// A box set by hand (SetBoundingElement) carries the Explicit state flag and
// is kept by ComputeBoundingElement; the other boxes are computed from the
// rep's own geometry and its 2D children.
#pragma once

#include "QOR2DBoundingBox.h"
#include "QORRep.h"

class QOR2DRep : public QORRep {
  QOR_VISU_DECLARE_CLASS(QOR2DRep)
 public:
  QOR2DRep() = default;

  const QOR2DBoundingBox& GetBoundingElement() const { return box_; }
  void SetBoundingElement(const QOR2DBoundingBox& iBox);
  void ComputeBoundingElement(int iRecursive = 1) override;

 protected:
  ~QOR2DRep() override = default;
  // The rep's own geometry, before its children; nothing for a plain 2D rep.
  virtual void AddOwnGeometry(QOR2DBoundingBox& ioBox) const;
  // The box of the rep's geometry and children as the rep places them (a bag
  // with a matrix maps it); unchanged for a plain 2D rep.
  virtual void PlaceBox(QOR2DBoundingBox& ioBox) const;

 private:
  QOR2DBoundingBox box_;
};
