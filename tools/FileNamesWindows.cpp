// File names on Windows: UTF-16 throughout, links followed by the system,
// files told apart by volume and file index.
#include <windows.h>

#include <io.h>

#include "tools/FileNames.h"
#include "tools/WindowsErrors.h"

namespace fs = std::filesystem;

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The file or folder itself, for its identity or its final name; a folder
// opens only with backup semantics.
HANDLE OpenToLookAt(const fs::path& path) {
  return CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The file a name leads to, or, for one not made yet, its folder and the
// name in it (compared as Windows compares names, ignoring case).
struct TIdentity {
  DWORD Volume = 0;
  ULONGLONG Index = 0;
  std::wstring Name;  // empty for a file that exists
};

bool IdentifyHandle(HANDLE file, TIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandle(file, &information) == 0) return false;
  identity.Volume = information.dwVolumeSerialNumber;
  identity.Index = ULONGLONG{information.nFileIndexHigh} << 32 | information.nFileIndexLow;
  return true;
}

bool IdentifyExisting(const fs::path& path, TIdentity& identity) {
  const HANDLE file = OpenToLookAt(path);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool known = IdentifyHandle(file, identity);
  const DWORD code = GetLastError();
  CloseHandle(file);
  SetLastError(code);
  return known;
}

bool Identify(const fs::path& path, TIdentity& identity) {
  fs::path target;
  std::string ignored;
  if (!FollowLinks(path, target, ignored)) return false;
  if (IdentifyExisting(target, identity)) return true;
  if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
  identity.Name = target.filename().wstring();
  CharUpperBuffW(identity.Name.data(), static_cast<DWORD>(identity.Name.size()));
  return IdentifyExisting(FolderOf(target), identity);
}

}  // namespace

std::FILE* OpenForReading(const fs::path& path) { return _wfopen(path.c_str(), L"rb"); }

// Only a link needs following: the system follows it when the file is
// opened, and names the file it reached.
bool FollowLinks(const fs::path& path, fs::path& target, std::string& error) {
  target = path;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return true;
  const HANDLE file = OpenToLookAt(path);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    error = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? "it is a link that leads nowhere"
                                                                          : ErrorText(code);
    return false;
  }
  std::wstring name(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
  if (length >= name.size()) {
    name.resize(length);
    length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
  }
  const DWORD code = GetLastError();
  CloseHandle(file);
  if (length == 0 || length >= name.size()) {
    error = ErrorText(code);
    return false;
  }
  name.resize(length);
  target = name;
  return true;
}

bool StreamReadsFile(std::FILE* stream, const fs::path& path) {
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK) return false;
  TIdentity read;
  TIdentity file;
  return IdentifyHandle(handle, read) && Identify(path, file) && file.Name.empty() && read.Volume == file.Volume &&
         read.Index == file.Index;
}

bool SameFile(const fs::path& one, const fs::path& other) {
  TIdentity a;
  TIdentity b;
  return Identify(one, a) && Identify(other, b) && a.Volume == b.Volume && a.Index == b.Index && a.Name == b.Name;
}
