// Reading UTF-8 one code point at a time: the one decoder behind every
// conversion, check and quotation of the program's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct TUtf8Char {
  char32_t Code;       // U+FFFD where the sequence is ill-formed
  std::size_t Length;  // bytes taken, at least 1
  bool WellFormed;
};

// The code point at the front of text, which is not empty. An ill-formed
// start takes as many bytes as could still have begun a well-formed
// sequence (or the byte alone): the first byte fixes the range of the
// second, so overlong forms, surrogates and values beyond U+10FFFF never
// start one.
inline TUtf8Char DecodeUtf8(std::string_view text) {
  constexpr TUtf8Char kIllFormed{0xFFFD, 1, false};
  const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t first = byte(0);
  if (first < 0x80) return {first, 1, true};
  std::size_t size = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    size = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    size = 3;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    size = 4;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return kIllFormed;
  }
  char32_t code = first & (0x7F >> size);
  for (std::size_t length = 1; length < size; ++length) {
    if (length == text.size()) return {kIllFormed.Code, length, false};
    const std::uint8_t next = byte(length);
    if (next < (length == 1 ? low : 0x80) || next > (length == 1 ? high : 0xBF)) return {kIllFormed.Code, length, false};
    code = code << 6 | (next & 0x3F);
  }
  return {code, size, true};
}
