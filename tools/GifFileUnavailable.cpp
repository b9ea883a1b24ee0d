// Animated GIF files where the build has no GIF library: every use fails
// with the same message, and the command line refuses --gif up front.
#include "tools/GifFile.h"

namespace {

const char* const kUnavailable = "this build cannot write GIF files";

}  // namespace

bool CanWriteGif() { return false; }

struct TGifAnimation::TEncoder {};

TGifAnimation::TGifAnimation() = default;
TGifAnimation::~TGifAnimation() = default;

int TGifAnimation::Frames() const { return 0; }

bool TGifAnimation::Open(const std::string&, std::string& error) {
  error = kUnavailable;
  return false;
}

bool TGifAnimation::AddFrame(const TPixelBuffer&, std::string& error) {
  error = kUnavailable;
  return false;
}

bool TGifAnimation::Finish(std::string& error) {
  error = kUnavailable;
  return false;
}
