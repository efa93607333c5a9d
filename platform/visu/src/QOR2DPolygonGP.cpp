/*
 * Keeps its own copy of a polygon's x, y pairs and bounds them; null points or a count below 1
 * leave it empty.
 */
#include "QOR2DPolygonGP.h"

QOR_VISU_DEFINE_CLASS(QOR2DPolygonGP, QORGraphicPrimitive)

QOR2DPolygonGP::QOR2DPolygonGP(const float* iPoints, int iCount) {
  if (iPoints && iCount > 0) points_.assign(iPoints, iPoints + 2 * static_cast<std::size_t>(iCount));
}

void QOR2DPolygonGP::AddTo2DBox(QOR2DBoundingBox& ioBox) const {
  for (std::size_t i = 0; i + 1 < points_.size(); i += 2) ioBox.AddPoint(points_[i], points_[i + 1]);
}
