// Under node, Emscripten is told that the stream cannot seek, so that it
// hands node the bytes without an offset, as a write to a FIFO must be.
#include <emscripten.h>

#include "tools/InPlaceWrites.h"

namespace {

// clang-format off
EM_JS(void, ForgetOffset, (int descriptor), {
  const stream = FS.getStream(descriptor);
  if (stream) stream.seekable = false;
});
// clang-format on

}  // namespace

void WriteWithoutOffset(int descriptor) { ForgetOffset(descriptor); }
