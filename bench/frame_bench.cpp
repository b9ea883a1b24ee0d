// How long one animation frame takes, on the headless backend.
#include <benchmark/benchmark.h>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/headless/HeadlessDriver.h"
#include "render/Frame.h"
#include "scene/Scene.h"

namespace {

// DrawFrame alone: fill, 21 turns, the cube and the message.
void BM_DrawFrame(benchmark::State& state) {
  Form1->RadioGroup1->SetItemIndex(static_cast<int>(state.range(0)));
  BuildScene();
  for (auto _ : state) {
    DrawFrame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawFrame)->Arg(rmX)->Arg(rmZ)->Arg(rmZYX);

// A whole tick as the platform runs it: the dispatch, the frame and
// presenting the picture.
void BM_Tick(benchmark::State& state) {
  THeadlessDriver driver(Application->Native());
  Form1->RadioGroup1->SetItemIndex(rmZYX);
  THeadlessDriver::Click(Form1->Button2->Handle());
  for (auto _ : state) driver.AdvanceTime(Form1->Timer1->Interval());
}
BENCHMARK(BM_Tick);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TApplicationScope platform;
  Application->CreateForm(Form1);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
