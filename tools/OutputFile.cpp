// Output files: complete before they replace anything, and nothing else
// removed.
#include "tools/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Writes and closes, reporting the first failure; errno says why.
bool WriteAll(std::FILE* file, std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  const int writeError = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written) errno = writeError;
  return written && closed;
}

std::string Reason() { return errno != 0 ? std::strerror(errno) : "write failed"; }

// A name beside target that nothing has yet.
fs::path UnusedNameBeside(const fs::path& target) {
  std::random_device random;
  for (;;) {
    fs::path candidate = target;
    candidate += ".part-" + std::to_string(random() % 1000000);
    std::error_code ignored;
    if (!fs::exists(fs::symlink_status(candidate, ignored))) return candidate;
  }
}

}  // namespace

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error) {
  std::error_code status;
  // Through symbolic links: the link stays and leads to the new contents.
  const fs::path target = fs::weakly_canonical(fs::path(path), status);
  if (status) {
    error = status.message();
    return false;
  }
  const fs::file_status existing = fs::status(target, status);
  errno = 0;
  if (fs::exists(existing) && !fs::is_regular_file(existing)) {
    if (fs::is_directory(existing)) {
      error = "it is a directory";
      return false;
    }
    std::FILE* file = std::fopen(target.string().c_str(), "wb");
    if (file == nullptr || !WriteAll(file, bytes)) {
      error = Reason();
      return false;
    }
    return true;
  }
  const fs::path part = UnusedNameBeside(target);
  std::FILE* file = std::fopen(part.string().c_str(), "wb");
  if (file == nullptr) {
    error = Reason();
    return false;
  }
  if (!WriteAll(file, bytes)) {
    error = Reason();
    fs::remove(part, status);
    return false;
  }
  fs::rename(part, target, status);
  if (status) {
    error = status.message();
    fs::remove(part, status);
    return false;
  }
  return true;
}
