// frame_bench's own figures, the frame beside its fill floor, timed with the
// standard clock alone: for builds without the benchmark library, such as
// the Windows ones (run under Wine, or on Windows itself).
//   frame_clock [ROUNDS [FRAMES]]
// Each figure is the median over ROUNDS rounds (default 15) of the wall
// time per frame of FRAMES frames in a row (default 200; more where the
// clock is coarse, as a browser's is), the figures taken in turn within a
// round so that a slow spell of the machine falls on all of them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "render/Frame.h"
#include "scene/Scene.h"

namespace {

constexpr const char* kAxisNames[] = {"X", "Y", "Z", "ZYX"};

// Microseconds per call of draw, over frames calls.
double MicrosecondsPerFrame(int frames, const std::function<void()>& draw) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) draw();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / frames;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  const int frames = argc > 2 ? std::atoi(argv[2]) : 200;
  if (argc > 3 || rounds <= 0 || frames <= 0) {
    std::fprintf(stderr, "usage: frame_clock [ROUNDS [FRAMES]]\n");
    return 2;
  }
  TApplicationScope platform;
  Application->CreateForm(Form1);
  const TPixelBuffer& image = Form1->Image1->Canvas()->Pixels();

  // The floor: the same bitmap filled as fast as the machine fills memory.
  std::vector<std::uint32_t> bitmap(image.Pixels.size());
  int value = 0;
  const auto floor = [&] {
    std::memset(bitmap.data(), ++value, bitmap.size() * sizeof(bitmap[0]));
    // Read back, so that the fill cannot be left out as unused.
    if (bitmap[bitmap.size() / 2] == 1u) std::fputs("", stdout);
  };
  // A frame about one axis.
  const auto frame = [](int mode) {
    Form1->RadioGroup1->SetItemIndex(mode);
    BuildScene();
    return [] { DrawFrame(); };
  };

  std::vector<double> floorTimes;
  std::vector<double> ours[4];
  for (int round = 0; round < rounds; ++round) {
    floorTimes.push_back(MicrosecondsPerFrame(frames, floor));
    for (int mode = 0; mode < 4; ++mode) {
      ours[mode].push_back(MicrosecondsPerFrame(frames, frame(mode)));
    }
  }

  const double floorTime = Median(floorTimes);
  std::printf("Median wall time per frame, us, %d rounds. floor: memset of the %d x %d bitmap, %.2f us.\n", rounds,
              image.Width, image.Height, floorTime);
  std::printf("%-5s %9s %7s\n", "axis", "DrawFrame", "/floor");
  for (int mode = 0; mode < 4; ++mode) {
    const double our = Median(ours[mode]);
    std::printf("%-5s %9.2f %7.2f\n", kAxisNames[mode], our, our / floorTime);
  }
  return 0;
}
