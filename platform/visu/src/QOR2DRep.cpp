/*
 * Computes a 2D box from the representation's own geometry and its children's boxes, then lets
 * PlaceBox transform the union. A box given through SetBoundingElement is marked Explicit and
 * survives recomputation.
 */
#include "QOR2DRep.h"

QOR_VISU_DEFINE_CLASS(QOR2DRep, QORRep)

void QOR2DRep::SetBoundingElement(const QOR2DBoundingBox& iBox) {
  box_ = iBox;
  box_.SetStateFlag(QOR2DBoundingBox::Explicit, true);
}

void QOR2DRep::AddOwnGeometry(QOR2DBoundingBox&) const {}

void QOR2DRep::PlaceBox(QOR2DBoundingBox&) const {}

void QOR2DRep::ComputeBoundingElement(int iRecursive) {
  QORRep::ComputeBoundingElement(iRecursive);
  if (box_.HasStateFlag(QOR2DBoundingBox::Explicit)) return;
  QOR2DBoundingBox box;
  AddOwnGeometry(box);
  if (const std::vector<QORRep*>* children = GetChildren()) {
    for (const QORRep* child : *children)
      if (auto* child2D = dynamic_cast<const QOR2DRep*>(child)) box.AddBox(child2D->GetBoundingElement());
  }
  // Other flags pass to the new box. Transformed is cleared because it described the old one;
  // PlaceBox sets it again if it applies a matrix.
  box.SetStateFlags(box_.GetStateFlags() &
                    ~static_cast<unsigned>(QOR2DBoundingBox::Outdated | QOR2DBoundingBox::Transformed));
  // Comes after the merge, so that one placement covers own geometry and children alike.
  PlaceBox(box);
  box_ = box;
}
