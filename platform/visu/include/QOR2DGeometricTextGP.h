// A text drawn as geometry in a box: the lower-left corner (x, y), the box's
// width and height, the text (UTF-8) and the font's type code.
#pragma once

#include <string>

#include "QORGraphicPrimitive.h"

class QOR2DGeometricTextGP : public QORGraphicPrimitive {
  QOR_VISU_DECLARE_CLASS(QOR2DGeometricTextGP)
 public:
  QOR2DGeometricTextGP(float iX, float iY, float iWidth, float iHeight, std::string iText, int iFontType = 0);
  void GetBox(float& oX, float& oY, float& oWidth, float& oHeight) const;
  const std::string& GetText() const { return text_; }
  int GetFontType() const { return fontType_; }
  void AddTo2DBox(QOR2DBoundingBox& ioBox) const override;

 private:
  float x_, y_, width_, height_;
  std::string text_;
  int fontType_;
};
