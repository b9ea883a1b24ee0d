// PNG files read back by the tests: what the file's header says, and its
// pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Pixels as 0xRRGGBB, row by row.
struct TRgbPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

struct TPngFile {
  int BitDepth = 0;  // as the file's header gives them
  int ColourType = 0;
  TRgbPicture Picture;
};

// Fails unless the file starts as a PNG (its signature, then its header
// chunk) and its pixels decode.
::testing::AssertionResult ReadPng(const std::string& fileName, TPngFile& png);
