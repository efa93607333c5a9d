/*
 * Ties a pixel image to one 3D point, with an offset and an alpha mode. The bounding sphere gets
 * the point alone, so the image's size plays no part in it.
 */
#include "QOR3DImagePixelGP.h"

QOR_VISU_DEFINE_CLASS(QOR3DImagePixelGP, QORGraphicPrimitive)

QOR3DImagePixelGP::QOR3DImagePixelGP(const float iPoint[3], QORPixelImage* iImage, int iOffsetX, int iOffsetY,
                                     int iAlphaMode)
    : point_{iPoint[0], iPoint[1], iPoint[2]},
      image_(iImage),
      offsetX_(iOffsetX),
      offsetY_(iOffsetY),
      alphaMode_(iAlphaMode) {
  // The reference taken here is given back in the destructor; a null image is allowed.
  if (image_) image_->AddRef();
}

QOR3DImagePixelGP::~QOR3DImagePixelGP() {
  if (image_) image_->Release();
}

void QOR3DImagePixelGP::GetPoint(float oPoint[3]) const {
  for (int i = 0; i < 3; ++i) oPoint[i] = point_[i];
}

void QOR3DImagePixelGP::AddTo3DSphere(QOR3DBoundingSphere& ioSphere) const {
  ioSphere.AddPoint(point_[0], point_[1], point_[2]);
}
