// What differs on Windows: arguments and console text as UTF-16, standard
// streams in binary, console events for interruptions, and files by UTF-16
// names, links followed by the system, identities by volume and file index,
// attributes for modes. Errors are the system's own messages.
#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/WideText.h"
#include "tools/FileNames.h"
#include "tools/System.h"

namespace fs = std::filesystem;

const fs::path::value_type* volatile UnfinishedFiles[kMostUnfinished] = {};

namespace {

// Held by the main thread around what an interruption must not come
// between, and by the console event's thread from when it comes.
SRWLOCK Lock = SRWLOCK_INIT;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What a replaced file keeps of the old one's attributes. A read-only file
// is refused, unless the system lets this user write it (as Wine lets the
// superuser): it then stays read-only.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The system's message for an error code, on one line.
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

bool Fail(std::string& error, DWORD code = GetLastError()) {
  error = ErrorText(code);
  return false;
}

HANDLE HandleOf(TFileHandle file) { return reinterpret_cast<HANDLE>(file); }

// The standard stream a name stands for as POSIX systems spell it
// (/dev/stdout, /dev/fd/1, /proc/self/fd/1), as a Linux shell gives a
// program under Wine: Wine would open its own Linux descriptors under those
// names, which it has pointed at /dev/null. The handle, or
// INVALID_HANDLE_VALUE for a stream the program has not; nullptr for any
// other name.
HANDLE StandardStreamNamed(const fs::path& path) {
  static constexpr const wchar_t* kNames[] = {L"/dev/stdin", L"/dev/stdout", L"/dev/stderr"};
  const auto stream = [](int number) {
    static constexpr DWORD kStreams[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    const HANDLE handle = GetStdHandle(kStreams[number]);
    return handle != nullptr ? handle : INVALID_HANDLE_VALUE;
  };
  const std::wstring name = path.generic_wstring();
  for (int number = 0; number < 3; ++number) {
    if (name == kNames[number]) return stream(number);
  }
  for (const std::wstring folder : {L"/dev/fd/", L"/proc/self/fd/"}) {
    const std::wstring number = name.substr(0, folder.size()) == folder ? name.substr(folder.size()) : L"";
    if (number == L"0" || number == L"1" || number == L"2") return stream(number[0] - L'0');
  }
  return nullptr;
}

// The file or folder itself, for its identity or its final name; a folder
// opens only with backup semantics.
HANDLE OpenToLookAt(const fs::path& path) {
  return CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The full name the system reached the file by, links followed.
bool FinalName(HANDLE file, fs::path& name) {
  std::wstring text(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file, text.data(), static_cast<DWORD>(text.size()), FILE_NAME_NORMALIZED);
  if (length >= text.size()) {
    text.resize(length);
    length = GetFinalPathNameByHandleW(file, text.data(), static_cast<DWORD>(text.size()), FILE_NAME_NORMALIZED);
  }
  if (length == 0 || length >= text.size()) return false;
  text.resize(length);
  name = text;
  return true;
}

// The file's identity, asked of an open handle.
bool IdentifyHandle(HANDLE file, TFileIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandle(file, &information) != 0) {
    identity = {information.dwVolumeSerialNumber,
                std::uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow, true,
                std::int64_t{information.ftLastWriteTime.dwHighDateTime} << 32 | information.ftLastWriteTime.dwLowDateTime,
                std::uint64_t{information.nFileSizeHigh} << 32 | information.nFileSizeLow};
    return true;
  }
  // Asked one by one, as Wine answers them for a handle it made from a
  // Linux descriptor: the index, but no volume.
  FILE_ID_INFO id{};
  FILE_BASIC_INFO basic{};
  FILE_STANDARD_INFO standard{};
  if (!GetFileInformationByHandleEx(file, FileIdInfo, &id, sizeof id) ||
      !GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) ||
      !GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard)) {
    return false;
  }
  std::uint64_t index = 0;
  std::memcpy(&index, id.FileId.Identifier, sizeof index);
  identity = {id.VolumeSerialNumber, index, id.VolumeSerialNumber != 0, basic.LastWriteTime.QuadPart,
              static_cast<std::uint64_t>(standard.EndOfFile.QuadPart)};
  return true;
}

// A console takes UTF-16 characters; a file or a pipe, the UTF-8 bytes.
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

// Console events come on a thread of their own, which removes the
// unfinished files and ends the program with the status Windows gives a
// program that Ctrl+C ends.
BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
  // Held until the end: the main thread never again touches the file.
  AcquireSRWLockExclusive(&Lock);
  // The file is open for writing, shared for removal: it goes once closed,
  // which ending the program does. It may have been made read-only already,
  // as the file it replaces is, and that would keep it.
  for (const wchar_t* file : UnfinishedFiles) {
    if (file == nullptr) continue;
    SetFileAttributesW(file, FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(file);
  }
  // At once, as a signal would: the main thread may hold the C runtime's
  // locks, which a normal exit would wait for.
  TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
  return TRUE;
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
  const bool named = FinalName(file, target);
  const DWORD code = GetLastError();
  CloseHandle(file);
  return named || Fail(error, code);
}

// Opened as writing in place would open it, which refuses a read-only
// file; and a device is written through this very handle.
bool OpenTarget(const fs::path& target, TTarget& found, std::string& error) {
  found = TTarget{};
  if (const HANDLE stream = StandardStreamNamed(target); stream != nullptr) {
    if (stream == INVALID_HANDLE_VALUE) return Fail(error, ERROR_INVALID_HANDLE);
    found.Kind = TTargetKind::InPlace;
    found.Handle = reinterpret_cast<TFileHandle>(stream);
    found.Borrowed = true;
    return true;
  }
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    found.Kind = TTargetKind::Directory;
    return true;
  }
  const HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND || Fail(error);
  if (GetFileType(file) != FILE_TYPE_DISK) {
    found.Kind = TTargetKind::InPlace;
    found.Handle = reinterpret_cast<TFileHandle>(file);
    return true;
  }
  CloseHandle(file);
  found.Kind = TTargetKind::File;
  if (attributes != INVALID_FILE_ATTRIBUTES) found.Mode.Bits = attributes & kKeptAttributes;
  return true;
}

// Shared for removal, as an interruption removes it while it is open.
TCreated CreateExclusive(const fs::path& name, TFileHandle& file, std::string& error) {
  const HANDLE made =
      CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  file = reinterpret_cast<TFileHandle>(made);
  if (made != INVALID_HANDLE_VALUE) return TCreated::Made;
  const DWORD code = GetLastError();
  Fail(error, code);
  return code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS ? TCreated::Taken : TCreated::Failed;
}

bool WriteAll(TFileHandle file, std::string_view bytes, std::string& error) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto size = static_cast<DWORD>(bytes.size() < (1u << 30) ? bytes.size() : (1u << 30));
    if (!WriteFile(HandleOf(file), bytes.data(), size, &written, nullptr)) return Fail(error);
    bytes.remove_prefix(written);
  }
  return true;
}

// A new file's attributes are the system's own.
TFileMode NewFileMode() { return {}; }

// On the open file, which keeps its right to write even once read-only.
bool CopyMode(TFileHandle file, const TFileMode& mode, std::string& error) {
  if (mode.Bits == 0) return true;
  FILE_BASIC_INFO information{};  // times of zero are left as they are
  information.FileAttributes = mode.Bits;
  return SetFileInformationByHandle(HandleOf(file), FileBasicInfo, &information, sizeof information) || Fail(error);
}

bool FlushToDisk(TFileHandle file, std::string& error) { return FlushFileBuffers(HandleOf(file)) || Fail(error); }

bool CloseFile(TFileHandle file, std::string& error) { return CloseHandle(HandleOf(file)) || Fail(error); }

bool RenameOver(const fs::path& from, const fs::path& to, std::string& error) {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) || Fail(error);
}

// A read-only file is removed only once it no longer is.
void RemoveFile(const fs::path& name) {
  SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(name.c_str());
}

void SyncFolder(const fs::path&) {}

bool IdentifyFile(const fs::path& path, TFileIdentity& identity, bool& missing) {
  missing = false;
  if (const HANDLE stream = StandardStreamNamed(path); stream != nullptr) {
    return stream != INVALID_HANDLE_VALUE && IdentifyHandle(stream, identity);
  }
  const HANDLE file = OpenToLookAt(path);
  if (file == INVALID_HANDLE_VALUE) {
    missing = GetLastError() == ERROR_FILE_NOT_FOUND;
    return false;
  }
  const bool known = IdentifyHandle(file, identity);
  CloseHandle(file);
  return known;
}

bool NamesOwnDescriptor(const fs::path& target) { return StandardStreamNamed(target) != nullptr; }

// Upper case, as the system compares names.
fs::path::string_type ComparableName(const fs::path& name) {
  std::wstring text = name.native();
  CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

bool IdentifyStream(std::FILE* stream, TFileIdentity& identity) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_DISK && IdentifyHandle(handle, identity);
}

// main's arguments have been through the ANSI code page, which turns
// Cyrillic into '?': the command line is read again as UTF-16.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) return std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> result;
  for (int i = 1; i < count; ++i) result.push_back(Utf8FromWide(arguments[i]));
  LocalFree(arguments);
  return result;
}

// Standard streams open in text mode, which would end lines in CRLF: as
// bytes, the trace and the messages are the same on every system, and a
// script's own line ends reach the reader as written.
void PrepareStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
}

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

// Ctrl+C ignored by whoever started the program never reaches the handler.
void RemoveUnfinishedFilesOnInterruption() { SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }

TInterruptionsHeld::TInterruptionsHeld() { AcquireSRWLockExclusive(&Lock); }

TInterruptionsHeld::~TInterruptionsHeld() { ReleaseSRWLockExclusive(&Lock); }
