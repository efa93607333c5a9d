/*
 * Stores a 3x3 matrix as nine doubles in row order, coefficient (row, column) at 3 * row + column,
 * and offers rotation, inversion, comparison and products on it. The products go through the
 * index-checked accessors, while the determinant, transpose and inverse read the array directly.
 * Operations that can fail return E_FAIL before writing their result, so the target keeps its
 * earlier value.
 */
#include "QORMath3x3Matrix.h"

#include <algorithm>
#include <cmath>

namespace {

// A matrix counts as singular when |det| is below this fraction of the cube of its largest
// coefficient: its columns are then numerically dependent.
constexpr double kSingularRatio = 1.0e-12;

bool InRange(int index) { return index >= 0 && index < 3; }

}  // namespace

QORMath3x3Matrix::QORMath3x3Matrix() : m_{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0} {}

QORMath3x3Matrix::QORMath3x3Matrix(double a00, double a01, double a02, double a10, double a11, double a12, double a20,
                                   double a21, double a22)
    : m_{a00, a01, a02, a10, a11, a12, a20, a21, a22} {}

// The vectors become columns, so the array takes all the x values first, then all y, then all z.
// The product with (1, 0, 0) therefore gives column0 back.
QORMath3x3Matrix::QORMath3x3Matrix(const QORMathVector& column0, const QORMathVector& column1,
                                   const QORMathVector& column2)
    : m_{column0.GetX(), column1.GetX(), column2.GetX(), column0.GetY(), column1.GetY(),
         column2.GetY(), column0.GetZ(), column1.GetZ(), column2.GetZ()} {}

// The angle is in radians and the axis may have any length but zero. A quarter turn about (0, 0,
// 1) has c = 0, s = 1, t = 1 and gives the rows (0, -1, 0), (1, 0, 0), (0, 0, 1), which send x to
// y.
HRESULT QORMath3x3Matrix::SetRotation(const QORMathVector& axis, double angle) {
  QORMathVector k = axis;
  if (FAILED(k.Normalize())) return E_FAIL;
  const double x = k.GetX();
  const double y = k.GetY();
  const double z = k.GetZ();
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double t = 1.0 - c;
  // Rodrigues' rotation formula: c I + s [k]x + t k k^T.
  m_ = {c + x * x * t,     x * y * t - z * s, x * z * t + y * s,  //
        y * x * t + z * s, c + y * y * t,     y * z * t - x * s,  //
        z * x * t - y * s, z * y * t + x * s, c + z * z * t};
  return S_OK;
}

// A bad index reads as 0.0 without any error, so GetColumn(3) yields the null vector.
double QORMath3x3Matrix::GetCoef(int row, int column) const {
  if (!InRange(row) || !InRange(column)) return 0.0;
  return m_[static_cast<std::size_t>(3 * row + column)];
}

void QORMath3x3Matrix::SetCoef(int row, int column, double value) {
  if (!InRange(row) || !InRange(column)) return;
  m_[static_cast<std::size_t>(3 * row + column)] = value;
}

QORMathVector QORMath3x3Matrix::GetColumn(int column) const {
  return {GetCoef(0, column), GetCoef(1, column), GetCoef(2, column)};
}

double QORMath3x3Matrix::Determinant() const {
  return m_[0] * (m_[4] * m_[8] - m_[5] * m_[7]) - m_[1] * (m_[3] * m_[8] - m_[5] * m_[6]) +
         m_[2] * (m_[3] * m_[7] - m_[4] * m_[6]);
}

QORMath3x3Matrix QORMath3x3Matrix::Transposed() const {
  return {m_[0], m_[3], m_[6], m_[1], m_[4], m_[7], m_[2], m_[5], m_[8]};
}

// The nine results are computed into a temporary before the assignment, so the output may be this
// same matrix.
HRESULT QORMath3x3Matrix::Inverse(QORMath3x3Matrix& inverse) const {
  double largest = 0.0;
  for (double value : m_) largest = std::max(largest, std::fabs(value));
  // The determinant grows with the cube of the coefficients, hence the cubed scale in the test
  // below: 1e-5 times the identity has determinant 1e-15 against a limit of 1e-27 and is inverted.
  // The negated comparisons also reject NaN.
  const double det = Determinant();
  if (!(largest > 0.0) || !(std::fabs(det) > kSingularRatio * largest * largest * largest)) return E_FAIL;
  // The adjugate (transposed cofactors) divided by the determinant.
  const double f = 1.0 / det;
  inverse = QORMath3x3Matrix(
      (m_[4] * m_[8] - m_[5] * m_[7]) * f, (m_[2] * m_[7] - m_[1] * m_[8]) * f, (m_[1] * m_[5] - m_[2] * m_[4]) * f,
      (m_[5] * m_[6] - m_[3] * m_[8]) * f, (m_[0] * m_[8] - m_[2] * m_[6]) * f, (m_[2] * m_[3] - m_[0] * m_[5]) * f,
      (m_[3] * m_[7] - m_[4] * m_[6]) * f, (m_[1] * m_[6] - m_[0] * m_[7]) * f, (m_[0] * m_[4] - m_[1] * m_[3]) * f);
  return S_OK;
}

bool QORMath3x3Matrix::IsIdentity(double tolerance) const { return IsEqual(QORMath3x3Matrix(), tolerance); }

bool QORMath3x3Matrix::IsEqual(const QORMath3x3Matrix& other, double tolerance) const {
  for (std::size_t i = 0; i < m_.size(); ++i) {
    // Written as a negated <= so that a NaN coefficient makes the matrices unequal.
    if (!(std::fabs(m_[i] - other.m_[i]) <= tolerance)) return false;
  }
  return true;
}

// Applied to a vector, the product acts with b first, then a.
QORMath3x3Matrix operator*(const QORMath3x3Matrix& a, const QORMath3x3Matrix& b) {
  QORMath3x3Matrix product;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      double sum = 0.0;
      for (int k = 0; k < 3; ++k) sum += a.GetCoef(row, k) * b.GetCoef(k, column);
      product.SetCoef(row, column, sum);
    }
  }
  return product;
}

QORMathVector operator*(const QORMath3x3Matrix& m, const QORMathVector& v) {
  return m.GetColumn(0) * v.GetX() + m.GetColumn(1) * v.GetY() + m.GetColumn(2) * v.GetZ();
}
