// The main window as the program makes it, a new one for every test, on a
// program whose globals are back where they stand when it starts. Each
// backend's test folder derives its fixture from this one, and differs only
// in how it shows the window and in the hands it gives its tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "render/Frame.h"
#include "scene/Scene.h"

// The globals' values as the program starts, read before main: each is
// constant-initialised, so this holds whatever the program says it starts
// with rather than a second copy of it.
struct TProgramStart {
  std::int32_t SpeedDivisor;
  TFigure CubeFigure;
  TFigure LetterFigures[MessageLength];
};
inline const TProgramStart ProgramStart = [] {
  TProgramStart start{SpeedDivisor, CubeFigure, {}};
  std::copy(std::begin(LetterFigures), std::end(LetterFigures), start.LetterFigures);
  return start;
}();

class MainWindowFixture : public testing::Test {
 protected:
  // The one place the program's state is put back, and always before the
  // window is made: a test may leave the speed changed or the scene turned,
  // and a window made first would start from that.
  void SetUp() override {
    ResetProgramState();
    MakeWindow();
  }
  // A test that made the system end the program finds the window gone.
  void TearDown() override {
    if (Application->MainForm() == Form1) delete Form1;
    Form1 = nullptr;
  }

  // The window as the program makes it, shown as the backend's tests need
  // it; a test that leaves making it to the program's entry makes none.
  virtual void MakeWindow() {
    Application->CreateForm(Form1);
    ShowWindow();
  }
  virtual void ShowWindow() {}

 public:
  // The window itself is the fixture's: made in SetUp, gone in TearDown.
  static void ResetProgramState() {
    SpeedDivisor = ProgramStart.SpeedDivisor;
    CubeFigure = ProgramStart.CubeFigure;
    std::copy(std::begin(ProgramStart.LetterFigures), std::end(ProgramStart.LetterFigures), LetterFigures);
  }
};
