// A point of a plane's 2D frame in 3D: the plane's origin plus x times its
// first direction plus y times its second, with the origin and directions as
// the plane keeps them (not normalised). S_OK; E_FAIL (nothing written) when
// an argument is null.
#pragma once

#include "QORMathPlane.h"
#include "QORTypes.h"

HRESULT ComputePoint3DFromPoint2D(const double iPoint2D[2], const QORMathPlane* iPlane, double oPoint3D[3]);
