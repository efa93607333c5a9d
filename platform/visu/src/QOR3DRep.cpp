/*
 * Maintains the bounding sphere of a 3D rep, by default built from the spheres its 3D children
 * already hold; children of other kinds are skipped.
 */
#include "QOR3DRep.h"

QOR_VISU_DEFINE_CLASS(QOR3DRep, QORRep)

void QOR3DRep::SetBoundingElement(const QOR3DBoundingSphere& iSphere) {
  sphere_ = iSphere;
  explicit_ = true;
}

void QOR3DRep::ComputeSphere(QOR3DBoundingSphere& oSphere) const {
  if (const std::vector<QORRep*>* children = GetChildren()) {
    for (const QORRep* child : *children)
      if (auto* child3D = dynamic_cast<const QOR3DRep*>(child)) oSphere.AddSphere(child3D->GetBoundingElement());
  }
}

void QOR3DRep::ComputeBoundingElement(int iRecursive) {
  QORRep::ComputeBoundingElement(iRecursive);
  // A sphere set by SetBoundingElement stays in force and is not recomputed.
  if (explicit_) return;
  QOR3DBoundingSphere sphere;
  ComputeSphere(sphere);
  sphere_ = sphere;
}
