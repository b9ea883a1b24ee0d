// Saving a picture as a PNG file.
#pragma once

#include <string>

#include "platform/core/Backend.h"
#include "tools/OutputFile.h"

// Writes the pixels as an 8-bit RGB PNG to an output file opened for it,
// and puts the file in place. On failure returns false with a message
// saying why.
bool WritePng(TOutputFile& file, const TPixelBuffer& picture, std::string& error);
