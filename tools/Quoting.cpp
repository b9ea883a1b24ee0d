// Making user text safe and visible inside a message.
#include "tools/Quoting.h"

#include <cstdint>
#include <cstdio>

#include "platform/core/Utf8.h"

namespace {

constexpr size_t kShownCharacters = 60;

std::string Hex(const char* format, std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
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
    const TUtf8Char next = DecodeUtf8(text.substr(at));
    const std::uint32_t code = next.Code;
    const size_t length = next.Length;
    if (!next.WellFormed) {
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
