// Loaded with LD_PRELOAD by bench/measure.sh, never linked into a program:
// notes when a Qt program hands a painted frame to the X server, so that the
// pacing of the frames shown can be measured without touching the program.
// Qt's xcb backing store puts what was painted on the window with
// xcb_shm_put_image (shared memory), or xcb_put_image where the server has
// no shared memory; each call is written to the file WIRECUBE_FRAME_TIMES
// names as one line:
//   MONOTONIC_NS REALTIME_NS WIDTH HEIGHT
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <xcb/xproto.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void NoteFrame(unsigned width, unsigned height) {
  static const int fd = [] {
    const char* path = std::getenv("WIRECUBE_FRAME_TIMES");
    return path != nullptr ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }();
  if (fd < 0) return;
  timespec monotonic{};
  timespec realtime{};
  clock_gettime(CLOCK_MONOTONIC, &monotonic);
  clock_gettime(CLOCK_REALTIME, &realtime);
  char line[96];
  const int n = std::snprintf(line, sizeof line, "%lld%09ld %lld%09ld %u %u\n",
                              static_cast<long long>(monotonic.tv_sec), monotonic.tv_nsec,
                              static_cast<long long>(realtime.tv_sec), realtime.tv_nsec, width, height);
  // A frame that cannot be noted is left out; the program goes on.
  if (n > 0) [[maybe_unused]] const ssize_t written = write(fd, line, static_cast<size_t>(n));
}

// The library's own function, found in the library itself: the plugin that
// calls it is loaded with its libraries kept local, out of RTLD_NEXT's reach.
template <typename TFunction>
TFunction Real(const char* library, const char* name) {
  void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  if (handle == nullptr) handle = dlopen(library, RTLD_LAZY);
  return reinterpret_cast<TFunction>(handle != nullptr ? dlsym(handle, name) : nullptr);
}

}  // namespace

// From xcb/shm.h, which need not be installed.
using xcb_shm_seg_t = uint32_t;
extern "C" xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                               uint16_t total_width, uint16_t total_height, uint16_t src_x,
                                               uint16_t src_y, uint16_t src_width, uint16_t src_height, int16_t dst_x,
                                               int16_t dst_y, uint8_t depth, uint8_t format, uint8_t send_event,
                                               xcb_shm_seg_t shmseg, uint32_t offset) {
  static const auto real = Real<decltype(&xcb_shm_put_image)>("libxcb-shm.so.0", "xcb_shm_put_image");
  NoteFrame(src_width, src_height);
  return real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x, dst_y, depth,
              format, send_event, shmseg, offset);
}

extern "C" xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t drawable,
                                           xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t dst_x,
                                           int16_t dst_y, uint8_t left_pad, uint8_t depth, uint32_t data_len,
                                           const uint8_t* data) {
  static const auto real = Real<decltype(&xcb_put_image)>("libxcb.so.1", "xcb_put_image");
  NoteFrame(width, height);
  return real(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
}
