// Saving the frames a script draws as an animated GIF.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Backend.h"

// Whether this build can write GIF files; a build without a GIF library
// cannot, and says so.
bool CanWriteGif();

// An animated GIF written to its output file (see OutputFile.h) frame by
// frame as they come, so a long one costs no more memory than a short one:
// each frame shown for one timer period (100 ms), the whole looping forever. Every frame keeps
// its exact colours, so it decodes to the very pixels it was given.
class TGifAnimation {
 public:
  TGifAnimation();
  ~TGifAnimation();
  TGifAnimation(const TGifAnimation&) = delete;
  TGifAnimation& operator=(const TGifAnimation&) = delete;

  // Opens the output file, before any frame. On failure returns false with
  // a message.
  bool Open(const std::string& fileName, std::string& error);
  // Appends a frame, all of the same size. On failure returns false with a
  // message; the animation takes no more frames then.
  bool AddFrame(const TPixelBuffer& picture, std::string& error);
  int Frames() const;
  // Ends the animation and puts the file in place. On failure returns
  // false with a message.
  bool Finish(std::string& error);

 private:
  struct TEncoder;
  std::unique_ptr<TEncoder> Encoder;
};
