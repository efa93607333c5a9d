// A 4 x 4 placement matrix in single precision, row-major, the translation in
// the last column (the layout of a 3D bag's matrix). Default: the identity.
#pragma once

class QOR4x4Matrix {
 public:
  QOR4x4Matrix();
  // From 16 floats in the bag's layout (null gives the identity).
  explicit QOR4x4Matrix(const float* iValues);

  const float* GetValues() const { return values_; }
  bool IsIdentity() const;
  // The product: (this * other) places a point first by the other, then by this one.
  QOR4x4Matrix operator*(const QOR4x4Matrix& iOther) const;
  // The point (x, y, z) placed by the matrix.
  void Apply(const float iPoint[3], float oPoint[3]) const;

 private:
  float values_[16];
};
