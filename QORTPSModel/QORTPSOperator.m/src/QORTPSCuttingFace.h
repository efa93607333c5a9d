// The cutting face of a section: a planar quadrilateral handed to the
// polyhedral clash as the cutting operand. Its four corners, in order, are the
// low-low, high-low, low-high and high-high corners of the rectangle (one
// triangle strip), with one normal. The clash and section operators both build
// their faces through it.
#pragma once

#include "QORMathPoint.h"
#include "QORMathVector.h"
#include "QORRep.h"

class QORTPSCuttingFace {
 public:
  // A new surfacic rep for the caller: the strip over the corners (stored as
  // floats), the normal, a bounding sphere through the first and last corners,
  // the face attributes (two-bit field 2, colour index 244, opacity bit, alpha
  // 179 for an opaque colour). E_FAIL (null) when the rep or its primitive
  // cannot be made.
  static HRESULT Build(const QORMathPoint iCorners[4], const QORMathVector& iNormal, QORRep** oFace);
};
