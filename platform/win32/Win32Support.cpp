// Text conversions and the guarded way into the core.
#include "platform/win32/Win32Support.h"

std::wstring WideFromUtf8(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // Ill-formed bytes become U+FFFD rather than failing the whole string.
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

std::wstring LiteralCaption(std::string_view text) {
  std::wstring caption;
  for (const wchar_t c : WideFromUtf8(text)) {
    if (c == L'&') caption += L'&';
    caption += c;
  }
  return caption;
}

void DeliverEvent(INativeEventSink& sink) noexcept {
  try {
    sink.NativeEvent();
  } catch (...) {
    // Nothing may unwind into the system; the core has shown what it could.
  }
}
