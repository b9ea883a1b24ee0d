// Output files on POSIX systems: written beside the target under a name of
// their own, synced, given the old file's mode and owner, and renamed over
// it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "tools/FileNames.h"
#include "tools/Interruptions.h"
#include "tools/OutputFile.h"
#include "tools/ReplaceHook.h"

namespace fs = std::filesystem;

namespace {

bool Fail(std::string& error, int code) {
  error = std::strerror(code);
  return false;
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// A device or a pipe: there is nothing to replace.
bool WriteInPlace(const fs::path& target, std::string_view bytes, std::string& error) {
  const int file = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return Fail(error, errno);
  const bool written = WriteAll(file, bytes);
  const int why = errno;
  if (::close(file) != 0 && written) return Fail(error, errno);
  return written || Fail(error, why);
}

// A file made for the new contents alone, never one that exists nor one a
// link leads to: first under a name this process alone uses among those
// running, then, if an old one is in the way, under random ones. It is
// marked unfinished as it is made.
int CreateBeside(const fs::path& target, mode_t mode, fs::path& name) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target;
    name += ".part-" + std::to_string(::getpid());
    if (attempt > 0) name += "-" + std::to_string(random() % 1000000);
    const TInterruptionsHeld held;
    const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (file >= 0) MarkUnfinished(&name);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

// The old file's owner where the system allows it (its group, at least,
// for a member of it), then its permission bits, which a change of owner
// may clear.
bool TakeOver(int file, const struct stat& old) {
  if (::fchown(file, old.st_uid, old.st_gid) != 0) (void)::fchown(file, static_cast<uid_t>(-1), old.st_gid);
  return ::fchmod(file, old.st_mode & 07777) == 0;
}

// The rename itself reaches the disk with the folder.
void SyncFolder(const fs::path& target) {
  const fs::path folder = FolderOf(target);
  const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  (void)::fsync(file);
  ::close(file);
}

}  // namespace

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error) {
  fs::path target;
  if (!FollowLinks(PathFromUtf8(path), target, error)) return false;
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return Fail(error, errno);
  if (exists && S_ISDIR(old.st_mode)) {
    error = "it is a directory";
    return false;
  }
  if (exists && !S_ISREG(old.st_mode)) return WriteInPlace(target, bytes, error);
  // Refused as writing it in place would be (the superuser may): asked by
  // opening it so, which every system answers as it would answer a write,
  // where some answer a mere question by the mode bits alone.
  if (exists) {
    const int probe = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (probe < 0) return Fail(error, errno);
    ::close(probe);
  }

  // Private until complete; a new file gets what the umask leaves.
  fs::path part;
  const int file = CreateBeside(target, exists ? S_IRUSR | S_IWUSR : 0666, part);
  if (file < 0) return Fail(error, errno);
  bool done = WriteAll(file, bytes) && (!exists || TakeOver(file, old)) && ::fsync(file) == 0;
  int why = errno;
  if (::close(file) != 0 && done) {
    done = false;
    why = errno;
  }
  if (done) AboutToReplace(Utf8FromPath(part));
  {
    const TInterruptionsHeld held;
    if (done && ::rename(part.c_str(), target.c_str()) != 0) {
      done = false;
      why = errno;
    }
    if (!done) ::unlink(part.c_str());
    MarkUnfinished(nullptr);
  }
  if (!done) return Fail(error, why);
  SyncFolder(target);
  return true;
}
