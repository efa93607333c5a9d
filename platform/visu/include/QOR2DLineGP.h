// A 2D line segment primitive between two points.
#pragma once

#include "QORGraphicPrimitive.h"

class QOR2DLineGP : public QORGraphicPrimitive {
  QOR_VISU_DECLARE_CLASS(QOR2DLineGP)
 public:
  QOR2DLineGP(float iX1, float iY1, float iX2, float iY2);
  void GetPoints(float& oX1, float& oY1, float& oX2, float& oY2) const;
  void AddTo2DBox(QOR2DBoundingBox& ioBox) const override;

 private:
  float points_[4];
};
