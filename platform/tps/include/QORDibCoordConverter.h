// Converts points along a path of drawing objects (a sheet, the views placed
// on it, down to a leaf): TopToLeaf brings a point of the path's first
// object's frame into the leaf's frame through every QORIDibPosition2D of the
// path, root first (each: p := (p - origin) / scale); LeafToSpace brings a
// point of the leaf's frame into model space through the leaf's
// QORIDibPosition3D plane (origin + u * first + v * second).
#pragma once

#include "QORMathPoint.h"
#include "QORMathPoint2D.h"
#include "QORPathElement.h"
#include "QORTypes.h"

class QORDibCoordConverter {
 public:
  explicit QORDibCoordConverter(const QORPathElement& iPath) : path_(iPath) {}
  // E_FAIL for an empty path or a scale of 0.
  HRESULT TopToLeaf(const QORMathPoint2D& iPoint, QORMathPoint2D& oPoint) const;
  // E_FAIL when the leaf has no 3D position or its plane cannot be read.
  HRESULT LeafToSpace(const QORMathPoint2D& iPoint, QORMathPoint& oPoint) const;

 private:
  QORPathElement path_;
};
