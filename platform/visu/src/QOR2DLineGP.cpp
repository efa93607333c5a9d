/*
 * A 2D segment kept as x1, y1, x2, y2. Its two ends are enough to bound it, in whichever order
 * they are given.
 */
#include "QOR2DLineGP.h"

QOR_VISU_DEFINE_CLASS(QOR2DLineGP, QORGraphicPrimitive)

QOR2DLineGP::QOR2DLineGP(float iX1, float iY1, float iX2, float iY2) : points_{iX1, iY1, iX2, iY2} {}

void QOR2DLineGP::GetPoints(float& oX1, float& oY1, float& oX2, float& oY2) const {
  oX1 = points_[0];
  oY1 = points_[1];
  oX2 = points_[2];
  oY2 = points_[3];
}

void QOR2DLineGP::AddTo2DBox(QOR2DBoundingBox& ioBox) const {
  ioBox.AddPoint(points_[0], points_[1]);
  ioBox.AddPoint(points_[2], points_[3]);
}
