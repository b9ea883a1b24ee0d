// Making user text safe and visible inside a message.
#include "tools/Quoting.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr size_t kShownCharacters = 60;

std::string Hex(const char* format, std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The code point of the UTF-8 sequence at the front of text and its length
// in bytes, or length 0 if it is not well-formed UTF-8.
std::uint32_t Decode(std::string_view text, size_t& length) {
  const auto byte = [&](size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t first = byte(0);
  length = first < 0x80 ? 1 : first >= 0xC2 && first < 0xE0 ? 2 : first >= 0xE0 && first < 0xF0 ? 3
           : first >= 0xF0 && first < 0xF5 ? 4 : 0;
  if (length == 0 || length > text.size()) {
    length = 0;
    return 0;
  }
  std::uint32_t code = length == 1 ? first : first & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      length = 0;
      return 0;
    }
    code = code << 6 | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
  constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) length = 0;
  return code;
}

// Characters that take no room, show as nothing or change the direction of
// what follows: C1 controls, spaces other than the plain one, joiners and
// marks, fillers, variation selectors, annotation and tag characters.
struct TRange {
  std::uint32_t First, Last;
};
constexpr TRange kInvisible[] = {
    {0x80, 0xA0},       {0xAD, 0xAD},       {0x34F, 0x34F},     {0x61C, 0x61C},     {0x115F, 0x1160},
    {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},
    {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFB},   {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool Invisible(std::uint32_t code) {
  for (const TRange& range : kInvisible) {
    if (code >= range.First && code <= range.Last) return true;
  }
  return false;
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  size_t shown = 0;
  size_t at = 0;
  for (; at < text.size() && shown < kShownCharacters; ++shown) {
    size_t length = 0;
    const std::uint32_t code = Decode(text.substr(at), length);
    if (length == 0) {
      out += Hex("\\x%02x", static_cast<std::uint8_t>(text[at]));
      ++at;
      continue;
    }
    switch (code) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case 0: out += "\\0"; break;
      default:
        if (code < 0x20 || code == 0x7F) out += Hex("\\x%02x", code);
        else if (Invisible(code)) out += Hex("\\u{%04X}", code);
        else out.append(text.substr(at, length));
    }
    at += length;
  }
  out += '"';
  if (at < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}
