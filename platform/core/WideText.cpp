// UTF-8 and UTF-16, converted code point by code point.
#include "platform/core/WideText.h"

#include <cstdint>

#include "platform/core/Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return;
  }
  const size_t size = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  constexpr std::uint8_t kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
  out += static_cast<char>(kLead[size] | code >> (6 * (size - 1)));
  for (size_t i = size - 1; i-- > 0;) out += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::wstring WideFromUtf8(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (size_t length = 0; !text.empty(); text.remove_prefix(length)) {
    const TUtf8Char next = DecodeUtf8(text);
    const char32_t code = next.Code;
    length = next.Length;
    if (code < 0x10000) {
      wide += static_cast<wchar_t>(code);
    } else {
      wide += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
      wide += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  // A wchar_t wider than 16 bits (not Windows') holds nothing else but a
  // code unit here: anything above one is as ill-formed as a lone surrogate.
  const auto unit = [&text](size_t i) {
    const auto value = static_cast<char32_t>(text[i]);
    return value > 0xFFFF ? kReplacement : value;
  };
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t first = unit(i);
    if (IsHighSurrogate(first) && i + 1 < text.size() && IsLowSurrogate(unit(i + 1))) {
      AppendUtf8(bytes, 0x10000 + ((first - 0xD800) << 10) + (unit(++i) - 0xDC00));
    } else {
      AppendUtf8(bytes, IsHighSurrogate(first) || IsLowSurrogate(first) ? kReplacement : first);
    }
  }
  return bytes;
}
