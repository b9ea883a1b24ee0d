// File modes for the frame driver's tests on Windows: the attributes a
// replaced file keeps. There is no umask.
#include <windows.h>

#include "frames_system.h"
#include "platform/core/WideText.h"

namespace {

constexpr DWORD kKept =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

// Read-only is the case of a file the user may not write.
std::vector<TFileModeCase> KeptModes() {
  return {{"Hidden", FILE_ATTRIBUTE_HIDDEN},
          {"System", FILE_ATTRIBUTE_SYSTEM},
          {"NotContentIndexed", FILE_ATTRIBUTE_NOT_CONTENT_INDEXED},
          {"HiddenSystem", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM}};
}

bool SetFileMode(const std::string& file, unsigned bits) {
  return SetFileAttributesW(WideFromUtf8(file).c_str(), bits) && FileModeOf(file) == bits;
}

unsigned FileModeOf(const std::string& file) {
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(file).c_str());
  return attributes == INVALID_FILE_ATTRIBUTES ? 0u : attributes & kKept;
}

unsigned SetUmask(unsigned) { return 0; }
