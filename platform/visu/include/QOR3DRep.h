// Base of the 3D representations: a rep whose bounding element is a sphere.
// A sphere set by hand (SetBoundingElement) is kept by ComputeBoundingElement.
#pragma once

#include "QOR3DBoundingSphere.h"
#include "QORRep.h"

class QOR3DRep : public QORRep {
  QOR_VISU_DECLARE_CLASS(QOR3DRep)
 public:
  QOR3DRep() = default;

  const QOR3DBoundingSphere& GetBoundingElement() const { return sphere_; }
  void SetBoundingElement(const QOR3DBoundingSphere& iSphere);
  void ComputeBoundingElement(int iRecursive = 1) override;

 protected:
  ~QOR3DRep() override = default;
  // The rep's own geometry; by default the 3D children's spheres.
  virtual void ComputeSphere(QOR3DBoundingSphere& oSphere) const;

 private:
  QOR3DBoundingSphere sphere_;
  bool explicit_ = false;
};
