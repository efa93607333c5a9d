/*
 * Measures a representation and uses it up in the same call, leaving both outputs untouched when
 * the answer is false.
 */
#include "RepBoundingSphere.h"

#include "QOR3DBoundingSphere.h"
#include "QOR3DRep.h"

bool TakeRepBoundingSphere(QORRep* iRep, QORMathPoint& oCentre, double& oRadius) {
  if (!iRep) return false;
  bool found = false;
  if (auto* rep3D = dynamic_cast<QOR3DRep*>(iRep)) {
    rep3D->ComputeBoundingElement();
    const QOR3DBoundingSphere& sphere = rep3D->GetBoundingElement();
    if (!sphere.IsEmpty()) {
      const float* centre = sphere.GetCenter();
      oCentre =
          QORMathPoint(static_cast<double>(centre[0]), static_cast<double>(centre[1]), static_cast<double>(centre[2]));
      oRadius = static_cast<double>(sphere.GetRadius());
      found = true;
    }
  }
  // The sphere is read through references into the representation, so its values are copied out
  // before this.
  iRep->Destroy();
  return found;
}
