// File names on POSIX systems: links read one at a time, files told apart
// by device and inode.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "tools/FileNames.h"

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows in one name.
constexpr int kMaxLinks = 40;

// The file a name leads to, or, for one not made yet, its folder and the
// name in it.
struct TIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  fs::path Name;  // empty for a file that exists
};

bool Identify(const fs::path& path, TIdentity& identity) {
  fs::path target;
  std::string ignored;
  if (!FollowLinks(path, target, ignored)) return false;
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) {
    if (errno != ENOENT) return false;
    if (::stat(FolderOf(target).c_str(), &status) != 0) return false;
    identity.Name = target.filename();
  }
  identity.Device = status.st_dev;
  identity.Inode = status.st_ino;
  return true;
}

}  // namespace

std::FILE* OpenForReading(const fs::path& path) { return std::fopen(path.c_str(), "rb"); }

bool FollowLinks(const fs::path& path, fs::path& target, std::string& error) {
  target = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return true;
    std::error_code read;
    const fs::path next = fs::read_symlink(target, read);
    if (read) {
      error = read.message();
      return false;
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  error = std::strerror(ELOOP);
  return false;
}

bool StreamReadsFile(std::FILE* stream, const fs::path& path) {
  struct stat status {};
  if (::fstat(fileno(stream), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  TIdentity file;
  return Identify(path, file) && file.Name.empty() && file.Device == status.st_dev && file.Inode == status.st_ino;
}

bool SameFile(const fs::path& one, const fs::path& other) {
  TIdentity a;
  TIdentity b;
  return Identify(one, a) && Identify(other, b) && a.Device == b.Device && a.Inode == b.Inode && a.Name == b.Name;
}
