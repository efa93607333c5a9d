// A 3x3 matrix of the scene graph in single precision (identity by default),
// stored by rows.
#pragma once

class QOR3x3Matrix {
 public:
  QOR3x3Matrix() = default;
  float Get(int iRow, int iColumn) const { return values_[iRow * 3 + iColumn]; }
  void Set(int iRow, int iColumn, float iValue) { values_[iRow * 3 + iColumn] = iValue; }
  bool IsIdentity() const { return *this == QOR3x3Matrix(); }
  bool operator==(const QOR3x3Matrix&) const = default;

 private:
  float values_[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
};
