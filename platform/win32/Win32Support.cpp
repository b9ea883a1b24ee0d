// Captions and the executable's name.
#include "platform/win32/Win32Support.h"

std::wstring LiteralCaption(std::string_view text) {
  std::wstring caption;
  for (const wchar_t c : WideFromUtf8(text)) {
    if (c == L'&') caption += L'&';
    caption += c;
  }
  return caption;
}

std::string ExecutableTitleOfProcess() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that was cut short returns the full buffer size, so only a smaller length is
    // complete; failure returns 0 and ends in an empty title.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // a long path was cut short
  }
  std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
  // Only the last extension goes: "a.b.exe" gives "a.b", while a name like ".exe" stays whole.
  if (const size_t dot = name.find_last_of(L'.'); dot != std::wstring::npos && dot > 0) name.resize(dot);
  return Utf8FromWide(name);
}
