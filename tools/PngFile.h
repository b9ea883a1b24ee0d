// Saving a picture as a PNG file.
#pragma once

#include <string>

#include "platform/core/Backend.h"

// Writes the pixels as an 8-bit RGB PNG. On failure returns false with a
// message saying why.
bool WritePng(const std::string& fileName, const TPixelBuffer& picture, std::string& error);
