// A stream's file on POSIX systems, by device and inode.
#include <sys/stat.h>
#include <unistd.h>

#include "tools/ProcessFiles.h"

bool IdentifyStream(std::FILE* stream, TFileIdentity& identity) {
  struct stat status {};
  if (::fstat(fileno(stream), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  identity = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
  return true;
}
