#include "QOR3DBagRep.h"

#include <cmath>
#include <new>

QOR_VISU_DEFINE_CLASS(QOR3DBagRep, QOR3DRep)

QOR3DBagRep* QOR3DBagRep::CreateRep() { return new (std::nothrow) QOR3DBagRep(); }

void QOR3DBagRep::SetMatrix(const float iMatrix[16]) {
  if (!iMatrix) {
    hasMatrix_ = false;
    return;
  }
  for (int i = 0; i < 16; ++i) matrix_[i] = iMatrix[i];
  hasMatrix_ = true;
}

void QOR3DBagRep::ComputeSphere(QOR3DBoundingSphere& oSphere) const {
  QOR3DBoundingSphere children;
  QOR3DRep::ComputeSphere(children);
  if (!hasMatrix_ || children.IsEmpty()) {
    oSphere = children;
    return;
  }
  // The children's sphere through the matrix: the centre is mapped, and the
  // radius grows by the largest stretch of the linear part (its largest
  // column norm bounds it from above well enough for a bounding element).
  const float* c = children.GetCenter();
  const float* m = matrix_;
  float x = m[0] * c[0] + m[1] * c[1] + m[2] * c[2] + m[3];
  float y = m[4] * c[0] + m[5] * c[1] + m[6] * c[2] + m[7];
  float z = m[8] * c[0] + m[9] * c[1] + m[10] * c[2] + m[11];
  double stretch = 0.0;
  for (int column = 0; column < 3; ++column) {
    const double norm = std::sqrt(double(m[column]) * m[column] + double(m[4 + column]) * m[4 + column] +
                                  double(m[8 + column]) * m[8 + column]);
    stretch = std::max(stretch, norm);
  }
  oSphere.Set(x, y, z, static_cast<float>(children.GetRadius() * stretch * std::sqrt(3.0)));
}
