/*
 * A bounding sphere that grows by points and other spheres. Its empty state differs from radius 0,
 * which is a single point. Points are added as spheres of radius 0, so AddSphere does all the
 * merging; the result depends on the order of additions and may exceed the smallest enclosing
 * sphere.
 */
#include "QOR3DBoundingSphere.h"

#include <cmath>

QOR3DBoundingSphere::QOR3DBoundingSphere(float iX, float iY, float iZ, float iRadius) { Set(iX, iY, iZ, iRadius); }

void QOR3DBoundingSphere::SetEmpty() {
  empty_ = true;
  center_[0] = center_[1] = center_[2] = 0.0f;
  radius_ = 0.0f;
}

void QOR3DBoundingSphere::GetCenter(float& oX, float& oY, float& oZ) const {
  oX = center_[0];
  oY = center_[1];
  oZ = center_[2];
}

void QOR3DBoundingSphere::Set(float iX, float iY, float iZ, float iRadius) {
  empty_ = false;
  center_[0] = iX;
  center_[1] = iY;
  center_[2] = iZ;
  // A negative radius counts by its size.
  radius_ = std::fabs(iRadius);
}

bool QOR3DBoundingSphere::Contains(float iX, float iY, float iZ, float iTolerance) const {
  if (empty_) return false;
  const double dx = iX - center_[0], dy = iY - center_[1], dz = iZ - center_[2];
  // The tolerance is both absolute and relative to the radius: 0.01 with radius 9 allows a slack
  // of 0.1.
  return std::sqrt(dx * dx + dy * dy + dz * dz) <= radius_ + iTolerance * (1.0 + radius_);
}

void QOR3DBoundingSphere::AddPoint(float iX, float iY, float iZ) { AddSphere(QOR3DBoundingSphere(iX, iY, iZ, 0.0f)); }

void QOR3DBoundingSphere::AddSphere(const QOR3DBoundingSphere& iSphere) {
  if (iSphere.empty_) return;
  if (empty_) {
    *this = iSphere;
    return;
  }
  const double dx = iSphere.center_[0] - center_[0];
  const double dy = iSphere.center_[1] - center_[1];
  const double dz = iSphere.center_[2] - center_[2];
  const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The two containment tests also deal with equal centres: at distance 0 one of them holds, so
  // the division below never meets a zero.
  if (distance + iSphere.radius_ <= radius_) return;  // the other lies inside
  if (distance + radius_ <= iSphere.radius_) {        // this lies inside the other
    *this = iSphere;
    return;
  }
  // The new sphere spans both far ends. Radii 1 and 3 with centres at x 0 and 10 give radius 7 and
  // shift 0.6, so the centre moves to x 6 and the sphere reaches from -1 to 13.
  const double radius = (distance + radius_ + iSphere.radius_) * 0.5;
  const double shift = (radius - radius_) / distance;
  center_[0] = static_cast<float>(center_[0] + dx * shift);
  center_[1] = static_cast<float>(center_[1] + dy * shift);
  center_[2] = static_cast<float>(center_[2] + dz * shift);
  // Rounded up a little so that single precision never loses a boundary point.
  radius_ = static_cast<float>(radius) * (1.0f + 1e-6f);
}
