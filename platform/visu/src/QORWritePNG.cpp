// PNG output of pixel images through the system's libpng.
#include <png.h>

#include <cstring>

#include "QORPixelImage.h"

HRESULT QORWritePNG(const QORPixelImage* iImage, const char* iPath) {
  if (!iImage || !iPath) return E_INVALIDARG;
  png_image image;
  // libpng needs the structure zeroed, its opaque pointer included, before the version is set.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(iImage->GetWidth());
  image.height = static_cast<png_uint_32>(iImage->GetHeight());
  image.format = PNG_FORMAT_RGBA;
  // A row stride of 0 tells libpng that rows are tightly packed, width * 4 bytes each for RGBA.
  const int written = png_image_write_to_file(&image, iPath, 0, iImage->GetData(), 0, nullptr);
  png_image_free(&image);
  return written ? S_OK : E_FAIL;
}
