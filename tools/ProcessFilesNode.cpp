// A stream's file where the program is WebAssembly under node: Emscripten
// cannot tell which file a standard stream is, since those are node's own
// descriptors; node can.
#include <emscripten.h>
#include <sys/stat.h>

#include "tools/ProcessFiles.h"

namespace {

// clang-format off
// The device as Emscripten's stat gives it (cut to 32 bits) and the inode,
// of a regular file only.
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

}  // namespace

bool IdentifyStream(std::FILE* stream, TFileIdentity& identity) {
  const int descriptor = fileno(stream);
  if (descriptor > 2) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    identity = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
    return true;
  }
  double volume = 0;
  double index = 0;
  if (NodeIdentifyDescriptor(descriptor, &volume, &index) == 0) return false;
  identity = {static_cast<std::uint64_t>(volume), static_cast<std::uint64_t>(index)};
  return true;
}
