// File modes for the frame driver's tests on POSIX systems: permission
// bits and the umask.
#include <sys/stat.h>

#include "frames_system.h"

std::vector<TFileModeCase> KeptModes() {
  return {{"OwnerOnly", 0600}, {"GroupReads", 0640}, {"EveryoneReadsOwnerRuns", 0744}};
}

bool SetFileMode(const std::string& file, unsigned bits) {
  return ::chmod(file.c_str(), static_cast<mode_t>(bits)) == 0 && FileModeOf(file) == bits;
}

unsigned FileModeOf(const std::string& file) {
  struct stat status {};
  return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 0777u : 0u;
}

unsigned SetUmask(unsigned mask) { return ::umask(static_cast<mode_t>(mask)); }
