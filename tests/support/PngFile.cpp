// PNG files decoded with stb_image, after a look at the header it does not
// report.
#include "tests/support/PngFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

::testing::AssertionResult ReadPng(const std::string& fileName, TPngFile& png) {
  // The name is UTF-8 on every system.
  std::ifstream file(std::filesystem::path(std::u8string(fileName.begin(), fileName.end())), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // The signature, then the header chunk: width, height, bit depth, colour type.
  if (bytes.size() < 33 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    return ::testing::AssertionFailure() << fileName << " is not a PNG";
  }
  png.BitDepth = static_cast<unsigned char>(bytes[24]);
  png.ColourType = static_cast<unsigned char>(bytes[25]);
  TRgbPicture& picture = png.Picture;
  int channels = 0;
  stbi_uc* rgb = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                       &picture.Width, &picture.Height, &channels, 3);
  if (rgb == nullptr) return ::testing::AssertionFailure() << "cannot read the pixels: " << stbi_failure_reason();
  const size_t count = static_cast<size_t>(picture.Width) * picture.Height;
  picture.Pixels.clear();
  for (size_t p = 0; p < count; ++p) {
    picture.Pixels.push_back(std::uint32_t{rgb[3 * p]} << 16 | std::uint32_t{rgb[3 * p + 1]} << 8 | rgb[3 * p + 2]);
  }
  stbi_image_free(rgb);
  return ::testing::AssertionSuccess();
}
