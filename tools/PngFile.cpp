// PNG files through libpng's simplified interface, which reports errors as
// results instead of jumping out of the caller.
#include "tools/PngFile.h"

#include <png.h>

#include <cstdint>
#include <vector>

bool WritePng(const std::string& fileName, const TPixelBuffer& picture, std::string& error) {
  if (picture.Width <= 0 || picture.Height <= 0) {
    error = "the picture is empty";
    return false;
  }
  // Byte order by shifts, not by reinterpreting the 32-bit pixels, so the
  // file is the same on any byte order.
  std::vector<std::uint8_t> rgb;
  rgb.reserve(picture.Pixels.size() * 3);
  for (const std::uint32_t pixel : picture.Pixels) {
    rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
    rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
    rgb.push_back(static_cast<std::uint8_t>(pixel));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.Width);
  image.height = static_cast<png_uint_32>(picture.Height);
  image.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&image, fileName.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}
