// One animation frame next to its floor and its peers, in one run.
//
//   DrawFrame/AXIS     the program's frame on the headless backend: fill,
//                      21 turns, the cube and, while it faces us, the message
//   floor              the same bitmap filled as fast as the machine fills
//                      memory (memset of width × height × 4 bytes)
//   PEER/AXIS          each toolkit peer linked in (see FramePeer.h) drawing
//                      the same frames' fill and segments its own way
//   tick               a whole tick as the platform runs it
//
// Every figure is the median CPU time of several runs, taken in random
// order so that a slow spell of the machine spreads over all of them. The
// table at the end puts them side by side. Figures only: nothing here fails.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "bench/FramePeer.h"
#include "platform/core/Application.h"
#include "platform/headless/HeadlessDriver.h"
#include "render/Frame.h"
#include "scene/Scene.h"

namespace {

struct TAxis {
  const char* Name;
  TRotationMode Mode;
};
constexpr TAxis kAxes[] = {{"X", rmX}, {"Y", rmY}, {"Z", rmZ}, {"ZYX", rmZYX}};

void StartScene(TRotationMode mode) {
  Form1->RadioGroup1->SetItemIndex(mode);
  BuildScene();
}

void DrawFrames(benchmark::State& state, TRotationMode mode) {
  StartScene(mode);
  for (auto _ : state) {
    DrawFrame();
    benchmark::ClobberMemory();
  }
}

void FillFloor(benchmark::State& state) {
  const TPixelBuffer& image = Form1->Image1->Canvas()->Pixels();
  std::vector<std::uint32_t> pixels(image.Pixels.size());
  int value = 0;
  for (auto _ : state) {
    std::memset(pixels.data(), ++value, pixels.size() * sizeof(pixels[0]));
    benchmark::ClobberMemory();
  }
}

void Tick(benchmark::State& state) {
  THeadlessDriver driver(Application->Native());
  Form1->RadioGroup1->SetItemIndex(rmZYX);
  THeadlessDriver::Click(Form1->Button2->Handle());
  for (auto _ : state) driver.AdvanceTime(Form1->Timer1->Interval());
}

// Writes down what DrawFrame draws, one record per frame.
class TFrameRecorder final : public ICanvasObserver {
 public:
  std::vector<TRecordedFrame> Frames;

  void CanvasFillRect(const TRect&, TColor color) override {
    // Each frame begins with the fill of the whole image.
    TRecordedFrame& frame = Frames.emplace_back();
    frame.Width = Form1->Image1->Canvas()->Pixels().Width;
    frame.Height = Form1->Image1->Canvas()->Pixels().Height;
    frame.Background = PixelFromColor(ColorToRGB(color));
  }
  void CanvasPenColor(TColor color) override { Frames.back().Pen = PixelFromColor(ColorToRGB(color)); }
  void CanvasMoveTo(int x, int y) override { X = x, Y = y; }
  void CanvasLineTo(int x, int y) override {
    Frames.back().Segments.push_back({X, Y, x, y});
    X = x, Y = y;
  }

 private:
  int X = 0, Y = 0;
};

// One whole turn of frames, as DrawFrame draws them after a start.
std::vector<TRecordedFrame> RecordTurn(TRotationMode mode) {
  StartScene(mode);
  const int frames = static_cast<int>(std::ceil(2 * 3.14159265358979 / FrameStep()));
  TFrameRecorder recorder;
  TCanvas* canvas = Form1->Image1->Canvas();
  canvas->SetObserver(&recorder);
  for (int i = 0; i < frames; ++i) DrawFrame();
  canvas->SetObserver(nullptr);
  return recorder.Frames;
}

// The console's lines for the medians alone, and the medians kept for the
// table.
class TMedianReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> MicrosecondsOf;

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!single && run.aggregate_name != "median") continue;
      shown.push_back(run);
      MicrosecondsOf[run.run_name.str()] =
          run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }
};

void PrintTable(const std::map<std::string, double>& us) {
  const auto find = [&us](const std::string& name) {
    const auto it = us.find(name);
    return it == us.end() ? NAN : it->second;
  };
  // How many times the peer's drawing beyond the floor is ours; "-" when
  // our frame costs no more than the floor.
  const auto lines = [](double theirs, double ours, double floor) {
    char text[16] = "-";
    if (ours > floor) std::snprintf(text, sizeof text, "%.2f", (theirs - floor) / (ours - floor));
    return std::string(text);
  };
  const double floor = find("floor");
  const TPixelBuffer& image = Form1->Image1->Canvas()->Pixels();
  std::printf("\nMedian CPU time per frame, us. floor: memset of the %d x %d bitmap, %.2f us.\n", image.Width,
              image.Height, floor);
  std::printf("%-5s %9s %7s", "axis", "DrawFrame", "/floor");
  for (const TFramePeerEntry& peer : FramePeers()) std::printf(" %9s %11s %9s", peer.Name, "/DrawFrame", "lines");
  std::printf("\n");
  for (const TAxis& axis : kAxes) {
    const double ours = find(std::string("DrawFrame/") + axis.Name);
    std::printf("%-5s %9.2f %7.2f", axis.Name, ours, ours / floor);
    for (const TFramePeerEntry& peer : FramePeers()) {
      const double theirs = find(std::string(peer.Name) + "/" + axis.Name);
      std::printf(" %9.2f %11.2f %9s", theirs, theirs / ours, lines(theirs, ours, floor).c_str());
    }
    std::printf("\n");
  }
  std::printf(
      "lines: (peer - floor) / (DrawFrame - floor), what drawing costs beyond the fill; \"-\": our frame costs\n"
      "no more than the floor. Our side counts the 21 turns as well.\n");
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults that a flag on the command line overrides (the last one wins).
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=9";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  char minTime[] = "--benchmark_min_time=0.1";
  args.insert(args.begin() + 1, {repetitions, interleaving, minTime});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

  TApplicationScope platform;
  Application->CreateForm(Form1);

  benchmark::RegisterBenchmark("floor", FillFloor)->Unit(benchmark::kMicrosecond);
  for (const TAxis& axis : kAxes) {
    const TRotationMode mode = axis.Mode;
    benchmark::RegisterBenchmark((std::string("DrawFrame/") + axis.Name).c_str(), DrawFrames, mode)
        ->Unit(benchmark::kMicrosecond);
    // Each peer's benchmark keeps its own copy of the frames.
    const std::vector<TRecordedFrame> frames = RecordTurn(mode);
    for (const TFramePeerEntry& peer : FramePeers()) {
      benchmark::RegisterBenchmark((std::string(peer.Name) + "/" + axis.Name).c_str(), peer.Draw, frames)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::RegisterBenchmark("tick", Tick)->Unit(benchmark::kMicrosecond);

  TMedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintTable(reporter.MicrosecondsOf);
  benchmark::Shutdown();
  return 0;
}
