// What differs on POSIX systems (Linux, and WebAssembly under node through
// Emscripten's POSIX layer): arguments and standard streams as bytes,
// signals, links read one at a time, files told apart by device and inode,
// and the standard streams written as they are.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "tools/FileNames.h"
#include "tools/System.h"

namespace fs = std::filesystem;

const fs::path::value_type* volatile UnfinishedFiles[kMostUnfinished] = {};

namespace {

// The interruptions that remove the unfinished files.
constexpr int kInterruptions[] = {SIGTERM, SIGINT, SIGHUP};

sigset_t HeldBefore;

sigset_t InterruptionSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kInterruptions) sigaddset(&set, signal);
  return set;
}

// The handler is reset to the default as it starts, and the signal raised
// again waits until it returns: it then ends the program as it would have.
extern "C" void OnInterruption(int signal) {
  for (const char* file : UnfinishedFiles) {
    if (file != nullptr) ::unlink(file);
  }
  ::raise(signal);
}

// As many links as the system itself follows in one name.
constexpr int kMaxLinks = 40;

bool Fail(std::string& error, int code = errno) {
  error = std::strerror(code);
  return false;
}

bool SameStatus(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The standard stream a name stands for (/dev/stdout leads to
// /proc/self/fd/1): such a name is written through the descriptor itself,
// as a shell writes "> /dev/stdout". Opened anew it would name no file at
// all for a socket, and for a file it would be replaced under the
// descriptor, losing what the descriptor wrote. -1 for any other name.
int OwnDescriptor(const fs::path& name) {
  const std::string number = name.filename().string();
  if (number != "0" && number != "1" && number != "2") return -1;
  struct stat folder {};
  if (::stat(FolderOf(name).c_str(), &folder) != 0) return -1;
  for (const char* own : {"/proc/self/fd", "/proc/thread-self/fd"}) {
    struct stat descriptors {};
    if (::stat(own, &descriptors) == 0 && SameStatus(descriptors, folder)) return number[0] - '0';
  }
  return -1;
}

}  // namespace

std::FILE* OpenForReading(const fs::path& path) { return std::fopen(path.c_str(), "rb"); }

bool FollowLinks(const fs::path& path, fs::path& target, std::string& error) {
  target = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode) || OwnDescriptor(target) >= 0) return true;
    std::error_code read;
    const fs::path next = fs::read_symlink(target, read);
    if (read) {
      error = read.message();
      return false;
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return Fail(error, ELOOP);
}

bool OpenTarget(const fs::path& target, TTarget& found, std::string& error) {
  found = TTarget{};
  if (const int descriptor = OwnDescriptor(target); descriptor >= 0) {
    if (::fcntl(descriptor, F_GETFD) < 0) return Fail(error);
    found.Kind = TTargetKind::InPlace;
    found.Handle = descriptor;
    found.Borrowed = true;
    return true;
  }
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) return errno == ENOENT || Fail(error);
  if (S_ISDIR(status.st_mode)) {
    found.Kind = TTargetKind::Directory;
    return true;
  }
  const int file = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (file < 0 || ::fstat(file, &status) != 0) {
    Fail(error);
    if (file >= 0) ::close(file);
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    found.Kind = TTargetKind::InPlace;
    found.Handle = file;
    return true;
  }
  ::close(file);
  found.Kind = TTargetKind::File;
  found.Mode = {status.st_mode & 0777u};
  return true;
}

TCreated CreateExclusive(const fs::path& name, TFileHandle& file, std::string& error) {
  file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file >= 0) return TCreated::Made;
  const bool taken = errno == EEXIST;
  Fail(error);
  return taken ? TCreated::Taken : TCreated::Failed;
}

bool WriteAll(TFileHandle file, std::string_view bytes, std::string& error) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(static_cast<int>(file), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Fail(error);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The umask is read only by setting it: it is put straight back.
TFileMode NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return {0666u & ~static_cast<std::uint32_t>(mask)};
}

bool CopyMode(TFileHandle file, const TFileMode& mode, std::string& error) {
  return ::fchmod(static_cast<int>(file), static_cast<mode_t>(mode.Bits)) == 0 || Fail(error);
}

bool FlushToDisk(TFileHandle file, std::string& error) { return ::fsync(static_cast<int>(file)) == 0 || Fail(error); }

bool CloseFile(TFileHandle file, std::string& error) { return ::close(static_cast<int>(file)) == 0 || Fail(error); }

bool RenameOver(const fs::path& from, const fs::path& to, std::string& error) {
  return ::rename(from.c_str(), to.c_str()) == 0 || Fail(error);
}

void RemoveFile(const fs::path& name) { ::unlink(name.c_str()); }

void SyncFolder(const fs::path& folder) {
  const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  (void)::fsync(file);
  ::close(file);
}

bool IdentifyFile(const fs::path& path, TFileIdentity& identity, bool& missing) {
  struct stat status {};
  missing = false;
  if (::stat(path.c_str(), &status) != 0) {
    missing = errno == ENOENT;
    return false;
  }
  identity = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
  return true;
}

bool NamesOwnDescriptor(const fs::path& target) { return OwnDescriptor(target) >= 0; }

fs::path::string_type ComparableName(const fs::path& name) { return name.native(); }

#ifdef __EMSCRIPTEN__
// Emscripten's standard streams are node's own descriptors, which its stat
// cannot see through: node tells the device (cut to 32 bits, as
// Emscripten's stat gives it) and the inode of a regular file.
// clang-format off
EM_JS(int, NodeIdentifyDescriptor, (int descriptor, double* volume, double* index), {
  try {
    const status = require("fs").fstatSync(descriptor);
    if (!status.isFile()) return 0;
    HEAPF64[volume >> 3] = status.dev >>> 0;
    HEAPF64[index >> 3] = status.ino;
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on
#endif

bool IdentifyStream(std::FILE* stream, TFileIdentity& identity) {
#ifdef __EMSCRIPTEN__
  if (fileno(stream) <= 2) {
    double volume = 0;
    double index = 0;
    if (NodeIdentifyDescriptor(fileno(stream), &volume, &index) == 0) return false;
    identity = {static_cast<std::uint64_t>(volume), static_cast<std::uint64_t>(index)};
    return true;
  }
#endif
  struct stat status {};
  if (::fstat(fileno(stream), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  identity = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
  return true;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

// A reader that stops reading, or a file past the size limit, is an output
// that cannot be written: the driver says so and ends with status 1, rather
// than dying of SIGPIPE or SIGXFSZ (and leaving its unfinished file behind).
void PrepareStandardStreams() {
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

bool WriteText(std::FILE* stream, std::string_view text) {
  errno = 0;
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

std::string WriteFailure() { return errno != 0 ? std::strerror(errno) : "write failed"; }

void RemoveUnfinishedFilesOnInterruption() {
  struct sigaction action {};
  action.sa_handler = OnInterruption;
  action.sa_mask = InterruptionSet();
  action.sa_flags = SA_RESETHAND;
  for (const int signal : kInterruptions) ::sigaction(signal, &action, nullptr);
}

TInterruptionsHeld::TInterruptionsHeld() {
  const sigset_t set = InterruptionSet();
  ::pthread_sigmask(SIG_BLOCK, &set, &HeldBefore);
}

TInterruptionsHeld::~TInterruptionsHeld() { ::pthread_sigmask(SIG_SETMASK, &HeldBefore, nullptr); }
