// Preloaded into the frame driver by its tests: records, in order, each
// fsync (with the name of the file synced) and each rename to the file
// SYNC_SPY_LOG names, then does what was asked.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

void Record(const char* call, const char* one, const char* other) {
  const char* log = std::getenv("SYNC_SPY_LOG");
  std::FILE* file = log != nullptr ? std::fopen(log, "a") : nullptr;
  if (file == nullptr) return;
  std::fprintf(file, "%s %s%s%s\n", call, one, other != nullptr ? " " : "", other != nullptr ? other : "");
  std::fclose(file);
}

template <class F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int descriptor) {
  char link[64];
  char name[PATH_MAX] = "";
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  const ssize_t length = readlink(link, name, sizeof name - 1);
  name[length > 0 ? length : 0] = '\0';
  Record("fsync", name, nullptr);
  return Real<int (*)(int)>("fsync")(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  Record("rename", from, to);
  return Real<int (*)(const char*, const char*)>("rename")(from, to);
}
