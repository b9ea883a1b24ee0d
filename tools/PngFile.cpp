// PNG files through stb_image_write, encoded in memory and then written to
// its output file.
#include "tools/PngFile.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tools/OutputFile.h"

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

void Append(void* context, void* data, int size) {
  auto* bytes = static_cast<std::string*>(context);
  bytes->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

bool WritePng(TOutputFile& file, const TPixelBuffer& picture, std::string& error) {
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
  std::string png;
  if (stbi_write_png_to_func(&Append, &png, picture.Width, picture.Height, 3, rgb.data(), picture.Width * 3) == 0) {
    error = "the picture could not be encoded";
    return false;
  }
  return file.Write(png, error) && file.Finish(error);
}
