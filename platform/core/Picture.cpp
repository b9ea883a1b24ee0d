// Bitmap decoding through stb_image, limited to the one format we store.
#include "platform/core/Picture.h"

#include <algorithm>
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

namespace {

// A little-endian field of the header; bytes past the end read as 0, so a
// header cut short asks for more than there is.
std::uint32_t Field(std::string_view file, size_t at, size_t size) {
  std::uint32_t value = 0;
  for (size_t i = size; i-- > 0;) {
    value = value << 8 | (at + i < file.size() ? static_cast<std::uint8_t>(file[at + i]) : 0);
  }
  return value;
}

// How long the file must be for every pixel its header describes: the
// pixels start at the offset the file header gives, past the headers and
// the palette, and each row is padded to four bytes. The decoder would
// read what is missing as black.
std::uint64_t BitmapSize(std::string_view file) {
  const std::uint32_t infoSize = Field(file, 14, 4);
  const bool old = infoSize == 12;  // the first bitmap header, with 16-bit sizes
  const std::uint64_t width = old ? Field(file, 18, 2) : Field(file, 18, 4);
  // Signed in the later headers, where a negative height stores the rows
  // top down; the old header's is unsigned.
  const std::int64_t height = old ? std::int64_t{Field(file, 20, 2)} : static_cast<std::int32_t>(Field(file, 22, 4));
  const std::uint64_t bits = old ? Field(file, 24, 2) : Field(file, 28, 2);
  const std::uint64_t row = (width * bits + 31) / 32 * 4;
  const std::uint64_t start = std::max<std::uint64_t>(Field(file, 10, 4), 14 + std::uint64_t{infoSize});
  return start + row * static_cast<std::uint64_t>(height < 0 ? -height : height);
}

}  // namespace

TPixelBuffer DecodePicture(std::string_view file) {
  if (file.size() > static_cast<size_t>(std::numeric_limits<int>::max())) throw Exception("The picture is too large");
  int width = 0;
  int height = 0;
  int channels = 0;
  // The header first: a few bytes must not make us allocate gigabytes, nor
  // a short file pass for a picture.
  const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
  if (stbi_info_from_memory(bytes, static_cast<int>(file.size()), &width, &height, &channels) != 0) {
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
      throw Exception("The picture is larger than " + std::to_string(kMaxPictureSide) + " by " +
                      std::to_string(kMaxPictureSide) + " pixels");
    }
    if (const std::uint64_t size = BitmapSize(file); size > file.size()) {
      throw Exception("The picture is cut short: it has " + std::to_string(file.size()) + " of its " +
                      std::to_string(size) + " bytes");
    }
  }
  const std::unique_ptr<stbi_uc, void (*)(void*)> rgb(
      stbi_load_from_memory(bytes, static_cast<int>(file.size()), &width, &height, &channels, 3),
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
