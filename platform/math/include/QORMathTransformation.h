// An affine transformation of space: x -> M x + T.
#pragma once

#include "QORMath3x3Matrix.h"
#include "QORMathLine.h"
#include "QORMathPlane.h"
#include "QORMathPoint.h"
#include "QORMathVector.h"

class QORMathTransformation {
 public:
  // The identity.
  QORMathTransformation() = default;
  QORMathTransformation(const QORMath3x3Matrix& matrix, const QORMathVector& translation);
  // A translation.
  explicit QORMathTransformation(const QORMathVector& translation);

  const QORMath3x3Matrix& GetMatrix() const { return matrix_; }
  const QORMathVector& GetTranslation() const { return translation_; }
  void SetMatrix(const QORMath3x3Matrix& matrix) { matrix_ = matrix; }
  void SetTranslation(const QORMathVector& translation) { translation_ = translation; }

  // Becomes the rotation by the angle (radians, counterclockwise seen from the direction's tip)
  // about the line: the line's points stay in place. E_FAIL for a degenerate line, unchanged then.
  HRESULT SetRotation(const QORMathLine& axis, double angle);

  bool IsIdentity(double tolerance = 0.0) const;
  bool IsEqual(const QORMathTransformation& other, double tolerance) const;

  // E_FAIL for a singular matrix; the output is untouched then.
  HRESULT Inverse(QORMathTransformation& inverse) const;

 private:
  QORMath3x3Matrix matrix_;
  QORMathVector translation_;
};

// Composition: (a * b) applied to x is a applied to (b applied to x).
QORMathTransformation operator*(const QORMathTransformation& a, const QORMathTransformation& b);
QORMathPoint operator*(const QORMathTransformation& t, const QORMathPoint& p);
// Vectors are moved by the matrix only.
QORMathVector operator*(const QORMathTransformation& t, const QORMathVector& v);
// The origin is moved as a point, the direction as a vector; the scale stays.
QORMathLine operator*(const QORMathTransformation& t, const QORMathLine& line);
// The origin is moved as a point, the two directions as vectors.
QORMathPlane operator*(const QORMathTransformation& t, const QORMathPlane& plane);
