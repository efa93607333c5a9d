/*
 * Sets a 2D representation, held as child 0, into space by an origin and two directions. Evaluate
 * maps plane coordinates to a 3D point, and ComputeSphere derives the bounding sphere from the
 * child's 2D box. The mode decides whether that sphere follows the directions or surrounds the
 * origin.
 */
#include "QOR2DTo3DRep.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "QOR2DRep.h"

QOR_VISU_DEFINE_CLASS(QOR2DTo3DRep, QOR3DRep)

QOR2DTo3DRep::QOR2DTo3DRep(const float iOrigin[3], const float iFirstDirection[3], const float iSecondDirection[3],
                           int iMode)
    : mode_(iMode) {
  for (int i = 0; i < 3; ++i) {
    origin_[i] = iOrigin[i];
    first_[i] = iFirstDirection[i];
    second_[i] = iSecondDirection[i];
  }
}

QOR2DTo3DRep* QOR2DTo3DRep::CreateRep(QORRep* i2DRep, const float iOrigin[3], const float iFirstDirection[3],
                                      const float iSecondDirection[3], int iMode) {
  // The cast rejects a null child as well as one that is not 2D.
  if (!dynamic_cast<QOR2DRep*>(i2DRep) || !iOrigin || !iFirstDirection || !iSecondDirection) return nullptr;
  auto* rep = new (std::nothrow) QOR2DTo3DRep(iOrigin, iFirstDirection, iSecondDirection, iMode);
  if (!rep) return nullptr;
  if (FAILED(rep->AddChild(i2DRep))) {
    rep->Destroy();
    return nullptr;
  }
  // Must follow AddChild, since the sphere depends on the child's box.
  rep->ComputeBoundingElement(1);
  return rep;
}

QOR2DRep* QOR2DTo3DRep::Get2DRep() const { return dynamic_cast<QOR2DRep*>(GetChild(0)); }

void QOR2DTo3DRep::GetOrigin(float oOrigin[3]) const { std::copy(origin_, origin_ + 3, oOrigin); }

void QOR2DTo3DRep::GetDirections(float oFirst[3], float oSecond[3]) const {
  std::copy(first_, first_ + 3, oFirst);
  std::copy(second_, second_ + 3, oSecond);
}

// The directions are used as given, without normalizing, so their lengths scale the drawing.
void QOR2DTo3DRep::Evaluate(float iU, float iV, float oPoint[3]) const {
  for (int i = 0; i < 3; ++i) oPoint[i] = origin_[i] + iU * first_[i] + iV * second_[i];
}

void QOR2DTo3DRep::ComputeSphere(QOR3DBoundingSphere& oSphere) const {
  const QOR2DRep* rep = Get2DRep();
  // Without a child or with an empty box, the caller's sphere stays as it was passed in.
  if (!rep || rep->GetBoundingElement().IsEmpty()) return;
  float xmin, xmax, ymin, ymax;
  rep->GetBoundingElement().GetParameter(xmin, xmax, ymin, ymax);
  if (mode_ == ParallelToScreen) {
    // The directions play no part in this mode, so the sphere is centred on the origin and reaches
    // the farthest possible corner, whatever the orientation. A box of x -1 to 3 and y -4 to 2
    // gives 3 and 4, hence radius 5.
    const float hx = std::max(std::fabs(xmin), std::fabs(xmax));
    const float hy = std::max(std::fabs(ymin), std::fabs(ymax));
    oSphere.Set(origin_[0], origin_[1], origin_[2], std::sqrt(hx * hx + hy * hy));
    return;
  }
  float centre[3];
  Evaluate((xmin + xmax) * 0.5f, (ymin + ymax) * 0.5f, centre);
  double radius = 0.0;
  const float corners[4][2] = {{xmin, ymin}, {xmin, ymax}, {xmax, ymin}, {xmax, ymax}};
  // The mapping is affine, so the point farthest from the centre is a corner. Oblique directions
  // make the two diagonals unequal, which is why all four are measured.
  for (const auto& corner : corners) {
    float point[3];
    Evaluate(corner[0], corner[1], point);
    const double dx = point[0] - centre[0], dy = point[1] - centre[1], dz = point[2] - centre[2];
    radius = std::max(radius, std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  // The slight enlargement makes up for rounding to single precision, which could leave a corner
  // just outside.
  oSphere.Set(centre[0], centre[1], centre[2], static_cast<float>(radius) * (1.0f + 1e-6f));
}
