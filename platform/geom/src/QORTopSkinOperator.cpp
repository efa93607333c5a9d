/*
 * Makes a rectangle in a plane that just covers the projection of a box. The box corners are
 * measured in an orthonormal frame of the plane, and their extreme coordinates become the
 * rectangle's sides.
 */
#include "QORTopSkinOperator.h"

#include <algorithm>
#include <new>

QORGeomShape QORTopSkinOperator::Compute() {
  if (box_.IsEmpty()) return QORGeomShape();
  QORMathPlane frame = plane_;
  // The plane may hold directions that are neither unit nor orthogonal; the dot products below are
  // true lengths only in an orthonormal frame.
  if (FAILED(frame.SetVectors(plane_.GetFirstDirection(), plane_.GetSecondDirection()))) return QORGeomShape();
  const QORMathPoint& low = box_.GetLow();
  const QORMathPoint& high = box_.GetHigh();
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  // The low three bits of corner choose high over low for x, y and z: corner 5 (binary 101) is
  // high x, low y, high z.
  for (int corner = 0; corner < 8; ++corner) {
    const QORMathPoint point((corner & 1) ? high.GetX() : low.GetX(), (corner & 2) ? high.GetY() : low.GetY(),
                             (corner & 4) ? high.GetZ() : low.GetZ());
    const QORMathVector offset = point - frame.GetOrigin();
    const double u = offset * frame.GetFirstDirection();
    const double v = offset * frame.GetSecondDirection();
    // Corner 0 seeds the ranges. Starting from zero would stretch a range of 3 to 7 into 0 to 7.
    u0 = corner ? std::min(u0, u) : u;
    u1 = corner ? std::max(u1, u) : u;
    v0 = corner ? std::min(v0, v) : v;
    v1 = corner ? std::max(v1, v) : v;
  }
  return QORGeomShape::MakeRectangle(frame.GetOrigin(), frame.GetFirstDirection(), frame.GetSecondDirection(), u0, u1,
                                     v0, v1);
}

QORTopSkinOperator* QORPGMCreateTopSkin(QORGeoFactory* iContainer, QORTopData*, QORPlaneSurface* iSurface,
                                        const QORMathBox& iBox) {
  if (!iContainer || !iSurface) return nullptr;
  return new (std::nothrow) QORTopSkinOperator(iContainer, iSurface->GetPlane(), iBox);
}
