// Bitmap decoding through stb_image, limited to the one format we store.
#include "platform/core/Picture.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/core/Exception.h"

#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

TPixelBuffer DecodePicture(std::string_view file) {
  if (file.size() > static_cast<size_t>(std::numeric_limits<int>::max())) throw Exception("The picture is too large");
  int width = 0;
  int height = 0;
  int channels = 0;
  // The header first: a few bytes must not make us allocate gigabytes.
  const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
  if (stbi_info_from_memory(bytes, static_cast<int>(file.size()), &width, &height, &channels) != 0 &&
      (width > kMaxPictureSide || height > kMaxPictureSide)) {
    throw Exception("The picture is larger than " + std::to_string(kMaxPictureSide) + " by " +
                    std::to_string(kMaxPictureSide) + " pixels");
  }
  const std::unique_ptr<stbi_uc, void (*)(void*)> rgb(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                            &height, &channels, 3),
      stbi_image_free);
  if (!rgb) throw Exception(std::string("Not a picture this program can show: ") + stbi_failure_reason());
  TPixelBuffer picture;
  picture.Width = width;
  picture.Height = height;
  picture.Pixels.resize(static_cast<size_t>(width) * height);
  const stbi_uc* p = rgb.get();
  for (std::uint32_t& pixel : picture.Pixels) {
    pixel = 0xFF000000u | static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
    p += 3;
  }
  return picture;
}
