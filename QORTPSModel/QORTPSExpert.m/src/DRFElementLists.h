// The geometry of the datums of a reference frame, gathered for one
// evaluation of the advisor engine: their distinct points, lines and planes.
// Each list (positions from 1) holds copies that the engine allocates and
// owns: QORMathPoint*, QORMathLine* and QORMathPlane* in this order.
#pragma once

#include "QORRawCollPV.h"

struct DRFElementLists {
  QORRawCollPV points;
  QORRawCollPV lines;
  QORRawCollPV planes;
};
