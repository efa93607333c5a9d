// The bounding sphere of a representation made for the caller: its centre
// and radius (single precision widened to double). The representation is
// destroyed in every case; false for none or an empty sphere.
#pragma once

#include "QORMathPoint.h"
#include "QORRep.h"

bool TakeRepBoundingSphere(QORRep* iRep, QORMathPoint& oCentre, double& oRadius);
