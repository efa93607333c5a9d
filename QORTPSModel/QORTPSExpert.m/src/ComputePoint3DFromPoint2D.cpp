/*
 * Combines the plane's origin and two directions axis by axis: with origin (1,0,0) and directions
 * (1,0,0) and (0,1,0), the point (2,3) gives (3,3,0).
 */
#include "ComputePoint3DFromPoint2D.h"

HRESULT ComputePoint3DFromPoint2D(const double iPoint2D[2], const QORMathPlane* iPlane, double oPoint3D[3]) {
  if (!iPoint2D || !iPlane || !oPoint3D) return E_FAIL;
  double origin[3], first[3], second[3];
  iPlane->GetOrigin().GetCoord(origin);
  iPlane->GetFirstDirection().GetCoord(first);
  iPlane->GetSecondDirection().GetCoord(second);
  for (int axis = 0; axis < 3; ++axis)
    oPoint3D[axis] = origin[axis] + iPoint2D[0] * first[axis] + iPoint2D[1] * second[axis];
  return S_OK;
}
