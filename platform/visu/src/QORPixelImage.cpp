/*
 * Stores an image as rows of four bytes per pixel, in the order red, green, blue, alpha. Create is
 * where sizes are checked and the buffer is allocated; the image then owns the buffer and frees it
 * in its destructor. An atomic counter follows the live images.
 */
#include "QORPixelImage.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

namespace {
std::atomic<long> liveImages{0};
std::uint8_t Clamp(int iValue) { return static_cast<std::uint8_t>(std::clamp(iValue, 0, 255)); }
}  // namespace

QORPixelImage::QORPixelImage(int iWidth, int iHeight, std::uint8_t* iPixels)
    : width_(iWidth), height_(iHeight), pixels_(iPixels) {
  ++liveImages;
}

QORPixelImage::~QORPixelImage() {
  delete[] pixels_;
  --liveImages;
}

QORPixelImage* QORPixelImage::Create(int iWidth, int iHeight) {
  if (iWidth < 1 || iHeight < 1 || iWidth > MaxSide || iHeight > MaxSide) return nullptr;
  // The sides are widened to size_t before multiplying, so the product is not computed in int.
  const std::size_t bytes = static_cast<std::size_t>(iWidth) * static_cast<std::size_t>(iHeight) * 4u;
  auto* pixels = new (std::nothrow) std::uint8_t[bytes];
  if (!pixels) return nullptr;
  // A new image starts black with alpha 0.
  std::memset(pixels, 0, bytes);
  auto* image = new (std::nothrow) QORPixelImage(iWidth, iHeight, pixels);
  // No image exists yet to own the buffer, so it has to be freed here.
  if (!image) delete[] pixels;
  return image;
}

HRESULT QORPixelImage::GetPixel(int iX, int iY, int& oRed, int& oGreen, int& oBlue, int& oAlpha) const {
  if (iX < 0 || iY < 0 || iX >= width_ || iY >= height_) return E_INVALIDARG;
  // With a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* pixel = pixels_ + (static_cast<std::size_t>(iY) * width_ + iX) * 4u;
  oRed = pixel[0];
  oGreen = pixel[1];
  oBlue = pixel[2];
  oAlpha = pixel[3];
  return S_OK;
}

HRESULT QORPixelImage::SetPixel(int iX, int iY, int iRed, int iGreen, int iBlue, int iAlpha) {
  if (iX < 0 || iY < 0 || iX >= width_ || iY >= height_) return E_INVALIDARG;
  std::uint8_t* pixel = pixels_ + (static_cast<std::size_t>(iY) * width_ + iX) * 4u;
  // Out-of-range channels are clamped, so 300 becomes 255 and -5 becomes 0, while out-of-range
  // coordinates are refused.
  pixel[0] = Clamp(iRed);
  pixel[1] = Clamp(iGreen);
  pixel[2] = Clamp(iBlue);
  pixel[3] = Clamp(iAlpha);
  return S_OK;
}

void QORPixelImage::Fill(int iRed, int iGreen, int iBlue, int iAlpha) {
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  for (std::size_t i = 0; i < count; ++i) {
    pixels_[4 * i] = Clamp(iRed);
    pixels_[4 * i + 1] = Clamp(iGreen);
    pixels_[4 * i + 2] = Clamp(iBlue);
    pixels_[4 * i + 3] = Clamp(iAlpha);
  }
}

long QORPixelImage::GetLiveImageCount() { return liveImages; }
