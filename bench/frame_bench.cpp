// How long one animation frame takes, on the headless backend.
#include <benchmark/benchmark.h>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/headless/Headless.h"
#include "render/Frame.h"
#include "scene/Scene.h"

namespace {

void CreateWindowOnce() {
  if (Form1 == nullptr) {
    Application->Initialize();
    Application->CreateForm(Form1);
  }
}

// DrawFrame alone: fill, 21 turns, the cube and the message.
void BM_DrawFrame(benchmark::State& state) {
  CreateWindowOnce();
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
  CreateWindowOnce();
  Form1->RadioGroup1->SetItemIndex(rmZYX);
  static_cast<THeadlessControl*>(Form1->Button2->Handle())->Click();
  for (auto _ : state) THeadlessApp::Instance().AdvanceTime(Form1->Timer1->Interval());
}
BENCHMARK(BM_Tick);

}  // namespace

BENCHMARK_MAIN();
