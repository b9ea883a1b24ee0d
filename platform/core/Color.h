// Colour values: an RGB triple packed as 0x00BBGGRR, or a system colour.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor MakeColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<TColor>(r) | static_cast<TColor>(g) << 8 | static_cast<TColor>(b) << 16;
}
constexpr std::uint8_t RedOf(TColor c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t GreenOf(TColor c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueOf(TColor c) { return static_cast<std::uint8_t>(c >> 16); }

constexpr TColor clBlack = MakeColor(0, 0, 0);
constexpr TColor clWhite = MakeColor(255, 255, 255);
constexpr TColor clNavy = MakeColor(0, 0, 128);
constexpr TColor clYellow = MakeColor(255, 255, 0);

// A system colour stands for a colour of the user's scheme; the high byte
// marks it and the low byte names it. Only a backend knows its RGB.
constexpr TColor clSystemColor = 0xFF000000u;
enum TSystemColorIndex : std::uint8_t {
  scWindowText = 8,
  scBtnFace = 15,
};
constexpr TColor clWindowText = clSystemColor | scWindowText;
constexpr TColor clBtnFace = clSystemColor | scBtnFace;

constexpr bool IsSystemColor(TColor c) { return (c & clSystemColor) == clSystemColor; }
