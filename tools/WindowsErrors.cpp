// Windows errors in the system's own words.
#include "platform/core/WideText.h"
#include "tools/WindowsErrors.h"

std::string ErrorText(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string said = length > 0 ? Utf8FromWide(std::wstring_view(text, length)) : std::string();
  LocalFree(text);
  // The system's text ends with a full stop and a line end; a message goes on.
  while (!said.empty() && (said.back() == '\n' || said.back() == '\r' || said.back() == '.')) said.pop_back();
  return said.empty() ? "Windows error " + std::to_string(code) : said;
}
