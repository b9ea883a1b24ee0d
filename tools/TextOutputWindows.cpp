// Text on Windows: a console takes UTF-16 characters, a file or a pipe the
// UTF-8 bytes; and the system's reason for a write that failed.
#include <windows.h>
#include <io.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/WideText.h"
#include "tools/TextOutput.h"
#include "tools/WindowsErrors.h"

namespace {

HANDLE ConsoleOf(std::FILE* stream) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool WriteToConsole(HANDLE console, std::string_view text) {
  const std::wstring characters = WideFromUtf8(text);
  for (size_t at = 0; at < characters.size();) {
    DWORD written = 0;
    if (!WriteConsoleW(console, characters.data() + at, static_cast<DWORD>(characters.size() - at), &written, nullptr)) {
      return false;
    }
    at += written;
  }
  return true;
}

}  // namespace

bool WriteText(std::FILE* stream, std::string_view text) {
  errno = 0;
  SetLastError(0);
  // What the stream holds goes first, so that the order stays.
  if (std::fflush(stream) != 0) return false;
  if (const HANDLE console = ConsoleOf(stream)) return WriteToConsole(console, text);
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

// The system's reason: the C runtime's own would call a pipe whose reader
// has gone (ERROR_NO_DATA) an invalid argument.
std::string WriteFailure() {
  const DWORD code = GetLastError();
  if (code != 0) return ErrorText(code);
  return errno != 0 ? std::strerror(errno) : "write failed";
}
