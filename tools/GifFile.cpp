// Animated GIF files through giflib, written to the output file as giflib
// encodes them.
#include "tools/GifFile.h"

#include <gif_lib.h>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "tools/OutputFile.h"

namespace {

// A frame is shown for one timer period: 100 ms, in the format's hundredths.
constexpr int kFrameDelay = 10;
// A colour map holds at most 256 entries, and a power of two of them.
constexpr size_t kMaxColours = 256;

// What giflib writes goes to the output file; the reason a write failed
// stays beside it, since giflib knows only that it did.
struct TSink {
  TOutputFile File;
  std::string Failure;
};

// giflib is C: nothing may be thrown through it, so a failed append is a
// short write, which it reports.
int Append(GifFileType* gif, const GifByteType* data, int size) {
  auto* sink = static_cast<TSink*>(gif->UserData);
  try {
    if (sink->File.Write({reinterpret_cast<const char*>(data), static_cast<size_t>(size)}, sink->Failure)) return size;
  } catch (const std::bad_alloc&) {
    sink->Failure = "out of memory";
  }
  return 0;
}

std::string GifError(const TSink& sink, int code) {
  if ((code == E_GIF_ERR_WRITE_FAILED || code == E_GIF_ERR_DISK_IS_FULL) && !sink.Failure.empty()) return sink.Failure;
  if (code == E_GIF_ERR_NOT_ENOUGH_MEM) return "out of memory";
  const char* text = GifErrorString(code);
  return text != nullptr ? text : "GIF error " + std::to_string(code);
}

// The frame's pixels as indices into its own colours, in the order they
// first appear. False if there are more colours than a map holds.
bool Index(const TPixelBuffer& picture, std::vector<std::uint32_t>& colours, std::vector<GifPixelType>& indices) {
  colours.clear();
  indices.resize(picture.Pixels.size());
  size_t last = 0;
  for (size_t i = 0; i < picture.Pixels.size(); ++i) {
    const std::uint32_t pixel = picture.Pixels[i] & 0xffffffu;
    if (colours.empty() || colours[last] != pixel) {
      last = 0;
      while (last < colours.size() && colours[last] != pixel) ++last;
      if (last == colours.size()) {
        if (colours.size() == kMaxColours) return false;
        colours.push_back(pixel);
      }
    }
    indices[i] = static_cast<GifPixelType>(last);
  }
  return true;
}

// An exact map of the colours, padded with black to a power of two (at
// least 2, as the format asks).
ColorMapObject* MakeMap(const std::vector<std::uint32_t>& colours) {
  int size = 2;
  while (static_cast<size_t>(size) < colours.size()) size *= 2;
  std::vector<GifColorType> entries(static_cast<size_t>(size), GifColorType{0, 0, 0});
  for (size_t i = 0; i < colours.size(); ++i) {
    entries[i].Red = static_cast<GifByteType>(colours[i] >> 16);
    entries[i].Green = static_cast<GifByteType>(colours[i] >> 8);
    entries[i].Blue = static_cast<GifByteType>(colours[i]);
  }
  return GifMakeMapObject(size, entries.data());
}

}  // namespace

bool CanWriteGif() { return true; }

struct TGifAnimation::TEncoder {
  TSink Sink;
  bool Opened = false;
  GifFileType* Gif = nullptr;
  int Width = 0;
  int Height = 0;
  int Frames = 0;
  bool Broken = false;

  ~TEncoder() {
    if (Gif != nullptr) EGifCloseFile(Gif, nullptr);
  }

  bool Fail(std::string& error, const std::string& message) {
    Broken = true;
    error = message;
    return false;
  }

  // The screen, and the application extension that makes viewers loop
  // forever (a count of 0).
  bool Open(int width, int height, std::string& error) {
    int code = 0;
    Gif = EGifOpen(&Sink, &Append, &code);
    if (Gif == nullptr) return Fail(error, GifError(Sink, code));
    EGifSetGifVersion(Gif, true);
    Width = width;
    Height = height;
    static const GifByteType kLoopForever[] = {1, 0, 0};
    if (EGifPutScreenDesc(Gif, width, height, 8, 0, nullptr) == GIF_ERROR ||
        EGifPutExtensionLeader(Gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(Gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(Gif, sizeof kLoopForever, kLoopForever) == GIF_ERROR ||
        EGifPutExtensionTrailer(Gif) == GIF_ERROR) {
      return Fail(error, GifError(Sink, Gif->Error));
    }
    return true;
  }

  bool Add(const TPixelBuffer& picture, std::string& error) {
    std::vector<std::uint32_t> colours;
    std::vector<GifPixelType> indices;
    if (!Index(picture, colours, indices)) return Fail(error, "a frame has more than 256 colours");
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = kFrameDelay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t extensionSize = EGifGCBToExtension(&control, extension);
    ColorMapObject* map = MakeMap(colours);
    if (map == nullptr) return Fail(error, "out of memory");
    // The image descriptor keeps a copy of the map.
    const bool written =
        EGifPutExtension(Gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionSize), extension) != GIF_ERROR &&
        EGifPutImageDesc(Gif, 0, 0, Width, Height, false, map) != GIF_ERROR &&
        EGifPutLine(Gif, indices.data(), static_cast<int>(indices.size())) != GIF_ERROR;
    GifFreeMapObject(map);
    if (!written) return Fail(error, GifError(Sink, Gif->Error));
    ++Frames;
    return true;
  }

  bool Close(std::string& error) {
    int code = 0;
    const int closed = EGifCloseFile(Gif, &code);
    Gif = nullptr;
    if (closed == GIF_ERROR) return Fail(error, GifError(Sink, code));
    return Sink.File.Finish(error) || Fail(error, error);
  }
};

TGifAnimation::TGifAnimation() : Encoder(std::make_unique<TEncoder>()) {}
TGifAnimation::~TGifAnimation() = default;

int TGifAnimation::Frames() const { return Encoder->Frames; }

bool TGifAnimation::Open(const std::string& fileName, std::string& error) {
  TEncoder& encoder = *Encoder;
  encoder.Opened = encoder.Sink.File.Open(fileName, error);
  return encoder.Opened || encoder.Fail(error, error);
}

bool TGifAnimation::AddFrame(const TPixelBuffer& picture, std::string& error) {
  TEncoder& encoder = *Encoder;
  if (!encoder.Opened) return encoder.Fail(error, "the file is not open");
  if (encoder.Broken) return encoder.Fail(error, "the animation has failed");
  if (picture.Width <= 0 || picture.Height <= 0) return encoder.Fail(error, "the picture is empty");
  if (encoder.Gif == nullptr && !encoder.Open(picture.Width, picture.Height, error)) return false;
  if (picture.Width != encoder.Width || picture.Height != encoder.Height) {
    return encoder.Fail(error, "the frames differ in size");
  }
  try {
    return encoder.Add(picture, error);
  } catch (const std::bad_alloc&) {
    return encoder.Fail(error, "out of memory");
  }
}

bool TGifAnimation::Finish(std::string& error) {
  TEncoder& encoder = *Encoder;
  if (encoder.Broken || encoder.Gif == nullptr) return encoder.Fail(error, "the animation has no frames");
  return encoder.Close(error);
}
