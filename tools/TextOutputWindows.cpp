// Text on Windows: a console takes UTF-16 characters, a file or a pipe the
// UTF-8 bytes; and the reasons the C runtime gives made those of Linux.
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

// The C runtime's reason, where it has one: a console write leaves only
// the system's.
std::string WriteFailure() {
  const DWORD code = GetLastError();
  // A pipe whose reader has gone fails with ERROR_NO_DATA, which the C
  // runtime calls EINVAL.
  if (errno == EINVAL && (code == ERROR_NO_DATA || code == ERROR_BROKEN_PIPE)) return ErrorText(code);
  if (errno != 0) return std::strerror(errno);
  return code != 0 ? ErrorText(code) : "write failed";
}
