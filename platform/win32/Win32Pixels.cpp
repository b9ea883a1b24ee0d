// Bitmap headers and icons made from pixel buffers.
#include "platform/win32/Win32Pixels.h"

#include <cstring>
#include <vector>

BITMAPINFO TopDownInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

HICON IconFromPixels(const TPixelBuffer& pixels) {
  const size_t count = static_cast<size_t>(pixels.Width) * static_cast<size_t>(pixels.Height);
  if (pixels.Width <= 0 || pixels.Height <= 0 || pixels.Pixels.size() < count) return nullptr;
  const BITMAPINFO info = TopDownInfo(pixels.Width, pixels.Height);
  void* bits = nullptr;
  HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (colour == nullptr) return nullptr;
  std::memcpy(bits, pixels.Pixels.data(), count * sizeof(std::uint32_t));
  // An all-zero AND mask: every pixel shows its colour. Rows of a
  // monochrome bitmap are padded to 16 bits.
  const std::vector<BYTE> opaque(static_cast<size_t>((pixels.Width + 15) / 16 * 2) * pixels.Height, 0);
  HBITMAP mask = CreateBitmap(pixels.Width, pixels.Height, 1, 1, opaque.data());
  ICONINFO icon{};
  icon.fIcon = TRUE;
  icon.hbmMask = mask;
  icon.hbmColor = colour;
  HICON made = mask != nullptr ? CreateIconIndirect(&icon) : nullptr;
  // The icon keeps copies of both bitmaps.
  if (mask != nullptr) DeleteObject(mask);
  DeleteObject(colour);
  return made;
}
