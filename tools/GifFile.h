// Saving the frames a script draws as an animated GIF.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Backend.h"

// Whether this build can write GIF files; a build without a GIF library
// cannot, and says so.
bool CanWriteGif();

// An animated GIF built up frame by frame in memory: each frame shown for
// one timer period (100 ms), the whole looping forever. Every frame keeps
// its exact colours, so it decodes to the very pixels it was given.
class TGifAnimation {
 public:
  TGifAnimation();
  ~TGifAnimation();
  TGifAnimation(const TGifAnimation&) = delete;
  TGifAnimation& operator=(const TGifAnimation&) = delete;

  // Appends a frame, all of the same size. On failure returns false with a
  // message; the animation takes no more frames then.
  bool AddFrame(const TPixelBuffer& picture, std::string& error);
  int Frames() const;
  // Finishes the animation and writes it as an output file (see
  // OutputFile.h). On failure returns false with a message.
  bool Write(const std::string& fileName, std::string& error);

 private:
  struct TEncoder;
  std::unique_ptr<TEncoder> Encoder;
};
