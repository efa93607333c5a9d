/*
 * Maps x to M x + T, with a matrix M and a translation T, and applies this to points, vectors,
 * lines and planes. Points take both parts, vectors the matrix alone, and lines and planes are
 * rebuilt from their transformed origin and directions. Rotation and inversion can fail, and then
 * leave their target unchanged.
 */
#include "QORMathTransformation.h"

#include <cmath>

QORMathTransformation::QORMathTransformation(const QORMath3x3Matrix& matrix, const QORMathVector& translation)
    : matrix_(matrix), translation_(translation) {}

QORMathTransformation::QORMathTransformation(const QORMathVector& translation) : translation_(translation) {}

HRESULT QORMathTransformation::SetRotation(const QORMathLine& axis, double angle) {
  if (axis.IsDegenerate()) return E_FAIL;
  QORMath3x3Matrix rotation;
  if (FAILED(rotation.SetRotation(axis.GetScale() * axis.GetDirection(), angle))) return E_FAIL;
  // x -> R (x - o) + o keeps the axis's points in place.
  const QORMathPoint& o = axis.GetOrigin();
  const QORMathVector origin(o.GetX(), o.GetY(), o.GetZ());
  matrix_ = rotation;
  // For a quarter turn about z through (1, 0, 0), R o is (0, 1, 0) and T is (1, -1, 0), which
  // brings (1, 0, 0) back to itself.
  translation_ = origin - rotation * origin;
  return S_OK;
}

bool QORMathTransformation::IsIdentity(double tolerance) const { return IsEqual(QORMathTransformation(), tolerance); }

bool QORMathTransformation::IsEqual(const QORMathTransformation& other, double tolerance) const {
  if (!matrix_.IsEqual(other.matrix_, tolerance)) return false;
  const QORMathVector d = translation_ - other.translation_;
  return std::fabs(d.GetX()) <= tolerance && std::fabs(d.GetY()) <= tolerance && std::fabs(d.GetZ()) <= tolerance;
}

HRESULT QORMathTransformation::Inverse(QORMathTransformation& inverse) const {
  QORMath3x3Matrix inverseMatrix;
  if (FAILED(matrix_.Inverse(inverseMatrix))) return E_FAIL;
  // Solving y = M x + T for x gives inverse(M) y - inverse(M) T.
  inverse = QORMathTransformation(inverseMatrix, -(inverseMatrix * translation_));
  return S_OK;
}

QORMathTransformation operator*(const QORMathTransformation& a, const QORMathTransformation& b) {
  // Applies b first: A (B x + Tb) + Ta, so b's translation also passes through a's matrix.
  return {a.GetMatrix() * b.GetMatrix(), a.GetMatrix() * b.GetTranslation() + a.GetTranslation()};
}

QORMathPoint operator*(const QORMathTransformation& t, const QORMathPoint& p) {
  const QORMathVector moved = t.GetMatrix() * QORMathVector(p.GetX(), p.GetY(), p.GetZ()) + t.GetTranslation();
  return {moved.GetX(), moved.GetY(), moved.GetZ()};
}

QORMathVector operator*(const QORMathTransformation& t, const QORMathVector& v) { return t.GetMatrix() * v; }

QORMathLine operator*(const QORMathTransformation& t, const QORMathLine& line) {
  // The direction is not normalized again and the scale is kept, so the point at parameter t maps
  // to the image line's point at the same t.
  return {t * line.GetOrigin(), t * line.GetDirection(), line.GetScale()};
}

QORMathPlane operator*(const QORMathTransformation& t, const QORMathPlane& plane) {
  return {t * plane.GetOrigin(), t * plane.GetFirstDirection(), t * plane.GetSecondDirection()};
}
