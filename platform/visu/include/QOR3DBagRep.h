// A 3D bag: a 3D representation that groups other representations, with an
// optional placement matrix (4 x 4, single precision, row-major, the
// translation in the last column) applied to its children.
#pragma once

#include "QOR3DRep.h"

class QOR3DBagRep : public QOR3DRep {
  QOR_VISU_DECLARE_CLASS(QOR3DBagRep)
 public:
  QOR3DBagRep() = default;
  static QOR3DBagRep* CreateRep();  // null when it cannot be allocated

  // The matrix, or null when the bag has none.
  const float* GetMatrix() const { return hasMatrix_ ? matrix_ : nullptr; }
  void SetMatrix(const float iMatrix[16]);
  void ResetMatrix() { hasMatrix_ = false; }

 protected:
  ~QOR3DBagRep() override = default;
  void ComputeSphere(QOR3DBoundingSphere& oSphere) const override;

 private:
  float matrix_[16] = {};
  bool hasMatrix_ = false;
};
