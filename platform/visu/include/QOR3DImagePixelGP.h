// A pixel image shown in 3D: drawn facing the screen at a 3D point, shifted
// on the screen by whole pixels (dx to the right, dy up). The alpha mode 1
// draws the image with its own alpha (transparent pixels show what is
// behind); 0 draws it opaque. The primitive takes its own reference on the
// image.
#pragma once

#include "QORGraphicPrimitive.h"
#include "QORPixelImage.h"

class QOR3DImagePixelGP : public QORGraphicPrimitive {
  QOR_VISU_DECLARE_CLASS(QOR3DImagePixelGP)
 public:
  QOR3DImagePixelGP(const float iPoint[3], QORPixelImage* iImage, int iOffsetX, int iOffsetY, int iAlphaMode = 1);
  ~QOR3DImagePixelGP() override;

  void GetPoint(float oPoint[3]) const;
  QORPixelImage* GetImage() const { return image_; }
  void GetOffsets(int& oX, int& oY) const {
    oX = offsetX_;
    oY = offsetY_;
  }
  int GetAlphaMode() const { return alphaMode_; }
  void AddTo3DSphere(QOR3DBoundingSphere& ioSphere) const override;

 private:
  float point_[3];
  QORPixelImage* image_;
  int offsetX_;
  int offsetY_;
  int alphaMode_;
};
