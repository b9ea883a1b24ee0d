// Picture files as pixels: what the form description and the program's
// resources store, decoded once so that every backend shows the same pixels.
#pragma once

#include <string_view>

#include "platform/core/Backend.h"

constexpr int kMaxPictureSide = 4096;

// Decodes a Windows bitmap file (BMP) of at most kMaxPictureSide pixels a
// side. Throws Exception saying what is wrong when the bytes are not a
// bitmap this program can show or hold fewer pixels than their header
// describes.
TPixelBuffer DecodePicture(std::string_view file);
