// The one rounding step behind every product-sum of the geometry.
#pragma once

// Adds the product a·b to a running sum and rounds the result to a 32-bit
// float. The product of two floats has at most 48 significant bits, so it is
// exact in double; the sum is formed in double and rounded to float once,
// here, where it is stored. The build forbids contracting this into a fused
// multiply-add (-ffp-contract=off), which keeps the rounding where it is
// written.
inline float AddProductRounded(float sum, float a, float b) {
  const double product = static_cast<double>(a) * static_cast<double>(b);
  const double widened = static_cast<double>(sum) + product;
  return static_cast<float>(widened);
}
