// An RGBA image of 8-bit components, rows from the top, reference counted
// (a new image is held by its creator; a primitive that shows it takes its
// own reference).
#pragma once

#include <cstdint>

#include "QORBaseUnknown.h"

class QORPixelImage : public QORBaseUnknown {
 public:
  // The largest side an image may have; larger requests give no image.
  static constexpr int MaxSide = 16384;

  // A new image of that size filled with (0, 0, 0, 0); null for a side below
  // 1 or above MaxSide, or when the pixels cannot be allocated.
  static QORPixelImage* Create(int iWidth, int iHeight);

  void GetSize(int& oWidth, int& oHeight) const {
    oWidth = width_;
    oHeight = height_;
  }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  // E_INVALIDARG outside the image (outputs unchanged).
  HRESULT GetPixel(int iX, int iY, int& oRed, int& oGreen, int& oBlue, int& oAlpha) const;
  HRESULT SetPixel(int iX, int iY, int iRed, int iGreen, int iBlue, int iAlpha);
  void Fill(int iRed, int iGreen, int iBlue, int iAlpha);
  // The pixels, 4 bytes each, width x height, rows from the top.
  std::uint8_t* GetData() { return pixels_; }
  const std::uint8_t* GetData() const { return pixels_; }

  // Images alive in the process, for leak checks in tests.
  static long GetLiveImageCount();

 protected:
  ~QORPixelImage() override;

 private:
  QORPixelImage(int iWidth, int iHeight, std::uint8_t* iPixels);

  int width_;
  int height_;
  std::uint8_t* pixels_;
};

// Writes the image to a PNG file (8-bit RGBA). E_INVALIDARG for a null image
// or path, E_FAIL when the file cannot be written.
HRESULT QORWritePNG(const QORPixelImage* iImage, const char* iPath);
