// The geometry of the datums of a reference frame, gathered for one
// evaluation of the advisor engine: their points, lines and planes.
#pragma once

#include <vector>

#include "QORMathLine.h"
#include "QORMathPlane.h"
#include "QORMathPoint.h"

struct DRFElementLists {
  std::vector<QORMathPoint> points;
  std::vector<QORMathLine> lines;
  std::vector<QORMathPlane> planes;
};
