// Text on POSIX systems: the bytes as they are, the C library's reasons.
#include <cerrno>
#include <cstring>

#include "tools/TextOutput.h"

bool WriteText(std::FILE* stream, std::string_view text) {
  errno = 0;
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

std::string WriteFailure() { return errno != 0 ? std::strerror(errno) : "write failed"; }
