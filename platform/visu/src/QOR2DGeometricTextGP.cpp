/*
 * Holds a text with its anchor, extent and font type. Its box follows from the given width and
 * height; the text itself is not measured.
 */
#include "QOR2DGeometricTextGP.h"

#include <utility>

QOR_VISU_DEFINE_CLASS(QOR2DGeometricTextGP, QORGraphicPrimitive)

QOR2DGeometricTextGP::QOR2DGeometricTextGP(float iX, float iY, float iWidth, float iHeight, std::string iText,
                                           int iFontType)
    : x_(iX), y_(iY), width_(iWidth), height_(iHeight), text_(std::move(iText)), fontType_(iFontType) {}

void QOR2DGeometricTextGP::GetBox(float& oX, float& oY, float& oWidth, float& oHeight) const {
  oX = x_;
  oY = y_;
  oWidth = width_;
  oHeight = height_;
}

void QOR2DGeometricTextGP::AddTo2DBox(QOR2DBoundingBox& ioBox) const {
  // A negative extent still spans the box from its anchor.
  ioBox.AddPoint(x_, y_);
  // With x 5 and width -2 the points lie at 5 and 3, which AddPoint orders into the limits 3 to 5.
  ioBox.AddPoint(x_ + width_, y_ + height_);
}
