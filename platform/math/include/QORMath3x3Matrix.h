// A 3x3 matrix of doubles.
#pragma once

#include <array>

#include "QORMathVector.h"

class QORMath3x3Matrix {
 public:
  // The identity.
  QORMath3x3Matrix();
  // Row by row.
  QORMath3x3Matrix(double a00, double a01, double a02, double a10, double a11, double a12, double a20, double a21,
                   double a22);
  // The matrix whose columns are the three vectors.
  QORMath3x3Matrix(const QORMathVector& column0, const QORMathVector& column1, const QORMathVector& column2);

  // The rotation by the angle (radians, counterclockwise seen from the axis's tip) about the axis.
  // E_FAIL for a null axis; the matrix is unchanged then.
  HRESULT SetRotation(const QORMathVector& axis, double angle);

  // Row and column from 0 to 2; outside that range GetCoef gives 0 and SetCoef does nothing.
  double GetCoef(int row, int column) const;
  void SetCoef(int row, int column, double value);
  QORMathVector GetColumn(int column) const;

  double Determinant() const;
  QORMath3x3Matrix Transposed() const;
  // E_FAIL for a singular matrix (determinant negligible against the size of the coefficients);
  // the output is untouched then.
  HRESULT Inverse(QORMath3x3Matrix& inverse) const;

  bool IsIdentity(double tolerance = 0.0) const;
  // Every coefficient within the tolerance.
  bool IsEqual(const QORMath3x3Matrix& other, double tolerance) const;

 private:
  std::array<double, 9> m_;
};

QORMath3x3Matrix operator*(const QORMath3x3Matrix& a, const QORMath3x3Matrix& b);
QORMathVector operator*(const QORMath3x3Matrix& m, const QORMathVector& v);
