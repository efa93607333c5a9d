// The 3D bounding element of a 3D representation: a sphere (centre and
// radius in single precision), or empty when it bounds nothing.
#pragma once

class QOR3DBoundingSphere {
 public:
  QOR3DBoundingSphere() = default;
  QOR3DBoundingSphere(float iX, float iY, float iZ, float iRadius);

  bool IsEmpty() const { return empty_; }
  void SetEmpty();
  void GetCenter(float& oX, float& oY, float& oZ) const;
  const float* GetCenter() const { return center_; }
  float GetRadius() const { return radius_; }
  void Set(float iX, float iY, float iZ, float iRadius);
  bool Contains(float iX, float iY, float iZ, float iTolerance = 1e-4f) const;

  // The smallest sphere holding this one and the point (or the other sphere).
  void AddPoint(float iX, float iY, float iZ);
  void AddSphere(const QOR3DBoundingSphere& iSphere);  // an empty sphere adds nothing
  QOR3DBoundingSphere& operator+=(const QOR3DBoundingSphere& iSphere) {
    AddSphere(iSphere);
    return *this;
  }

 private:
  bool empty_ = true;
  float center_[3] = {0.0f, 0.0f, 0.0f};
  float radius_ = 0.0f;
};
