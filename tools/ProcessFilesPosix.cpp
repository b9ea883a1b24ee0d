// This process among files on POSIX systems: its id, and a stream's file
// by device and inode.
#include <sys/stat.h>
#include <unistd.h>

#include "tools/ProcessFiles.h"

std::string OwnProcessId() { return std::to_string(::getpid()); }

bool IdentifyStream(std::FILE* stream, TFileIdentity& identity) {
  struct stat status {};
  if (::fstat(fileno(stream), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  identity = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
  return true;
}
