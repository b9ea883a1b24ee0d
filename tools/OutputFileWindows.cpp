// Output files on Windows: written beside the target under a name of their
// own, flushed to disk, given the old file's attributes, and moved over it.
#include <windows.h>

#include <random>

#include "tools/FileNames.h"
#include "tools/Interruptions.h"
#include "tools/OutputFile.h"
#include "tools/ReplaceHook.h"
#include "tools/WindowsErrors.h"

namespace fs = std::filesystem;

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What a replaced file keeps of the old one's attributes. A read-only file
// is refused, unless the system lets this user write it (as Wine lets the
// superuser): it then stays read-only.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool Fail(std::string& error, DWORD code) {
  error = ErrorText(code);
  return false;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto size = static_cast<DWORD>(bytes.size() < (1u << 30) ? bytes.size() : (1u << 30));
    if (!WriteFile(file, bytes.data(), size, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// A device (NUL, CON) or a pipe: there is nothing to replace.
bool WriteInPlace(HANDLE file, std::string_view bytes, std::string& error) {
  const bool written = WriteAll(file, bytes);
  const DWORD why = GetLastError();
  CloseHandle(file);
  return written || Fail(error, why);
}

// A file made for the new contents alone, never one that exists: first
// under a name this process alone uses among those running, then, if an
// old one is in the way, under random ones. It may be removed while open,
// as an interruption does; it is marked unfinished as it is made.
HANDLE CreateBeside(const fs::path& target, fs::path& name) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target;
    name += L".part-" + std::to_wstring(GetCurrentProcessId());
    if (attempt > 0) name += L"-" + std::to_wstring(random() % 1000000);
    const TInterruptionsHeld held;
    const HANDLE file =
        CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) MarkUnfinished(&name);
    const DWORD code = GetLastError();
    if (file != INVALID_HANDLE_VALUE || (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS)) {
      SetLastError(code);
      return file;
    }
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error) {
  fs::path target;
  if (!FollowLinks(PathFromUtf8(path), target, error)) return false;
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    error = "it is a directory";
    return false;
  }
  // Opened as writing in place would open it, which refuses a read-only
  // file; and a device is written through this very handle.
  bool exists = false;
  if (const HANDLE old = CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
      old != INVALID_HANDLE_VALUE) {
    if (GetFileType(old) != FILE_TYPE_DISK) return WriteInPlace(old, bytes, error);
    CloseHandle(old);
    exists = true;
  } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
    return Fail(error, GetLastError());
  }

  fs::path part;
  const HANDLE file = CreateBeside(target, part);
  if (file == INVALID_HANDLE_VALUE) return Fail(error, GetLastError());
  bool done = WriteAll(file, bytes) && FlushFileBuffers(file);
  DWORD why = GetLastError();
  CloseHandle(file);
  if (done) AboutToReplace(Utf8FromPath(part));
  {
    // Attributes last: a read-only file could no longer be removed.
    const TInterruptionsHeld held;
    const DWORD kept = exists ? attributes & kKeptAttributes : 0;
    if (done && kept != 0 && !SetFileAttributesW(part.c_str(), kept)) {
      done = false;
      why = GetLastError();
    }
    if (done && !MoveFileExW(part.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      done = false;
      why = GetLastError();
    }
    if (!done) {
      SetFileAttributesW(part.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(part.c_str());
    }
    MarkUnfinished(nullptr);
  }
  return done || Fail(error, why);
}
