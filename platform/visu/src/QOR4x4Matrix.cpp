/*
 * Implements a 4x4 float matrix stored row by row, with the translation in elements 3, 7 and 11.
 * It starts as the identity, which also stands when a null array is passed.
 */
#include "QOR4x4Matrix.h"

QOR4x4Matrix::QOR4x4Matrix() : values_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

QOR4x4Matrix::QOR4x4Matrix(const float* iValues) : QOR4x4Matrix() {
  if (iValues)
    for (int i = 0; i < 16; ++i) values_[i] = iValues[i];
}

// The comparison is exact, so a rounding residue in one element makes this false.
bool QOR4x4Matrix::IsIdentity() const {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      if (values_[4 * row + column] != (row == column ? 1.0f : 0.0f)) return false;
  return true;
}

QOR4x4Matrix QOR4x4Matrix::operator*(const QOR4x4Matrix& iOther) const {
  QOR4x4Matrix product;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      // Sums in double and rounds to float once per element.
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += double(values_[4 * row + k]) * double(iOther.values_[4 * k + column]);
      product.values_[4 * row + column] = static_cast<float>(sum);
    }
  return product;
}

void QOR4x4Matrix::Apply(const float iPoint[3], float oPoint[3]) const {
  // The input is read in full before writing, so both arguments may be the same array.
  const float x = iPoint[0], y = iPoint[1], z = iPoint[2];
  for (int row = 0; row < 3; ++row) {
    const float* m = values_ + 4 * row;
    oPoint[row] = m[0] * x + m[1] * y + m[2] * z + m[3];
  }
}
