// Bit-exact comparison of floats and points for the geometry and scene tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ios>

#include "geometry/Vertex.h"

// Turns floats into their 32-bit patterns and back, and builds gtest results by comparing those
// patterns. Comparing bits rather than using == lets a NaN match itself when its bits agree, and a
// failure prints in hexfloat, so a difference in the last bit can be read off.
inline std::uint32_t FloatBits(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// The inverse of FloatBits: 0x3f800000 gives 1.0f. memcpy copies the bytes where a pointer cast
// would break the aliasing rules.
inline float FloatFromBits(std::uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Same bit pattern, so +0 and -0 differ and a stray ulp shows.
inline ::testing::AssertionResult SameFloat(float actual, float expected) {
  if (FloatBits(actual) == FloatBits(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hexfloat << actual << " is not bit-identical to "
                                       << expected;
}

// w counts as much as x, y and z.
inline ::testing::AssertionResult SameVertex(const TVertex& actual, const TVertex& expected) {
  if (FloatBits(actual.x) == FloatBits(expected.x) && FloatBits(actual.y) == FloatBits(expected.y) &&
      FloatBits(actual.z) == FloatBits(expected.z) && FloatBits(actual.w) == FloatBits(expected.w)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << std::hexfloat << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", "
         << actual.w << ") is not bit-identical to (" << expected.x << ", " << expected.y << ", "
         << expected.z << ", " << expected.w << ")";
}
