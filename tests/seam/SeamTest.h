// The fixture of the conformance suite: the main window as the program makes
// it, shown, with its user's hands.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "render/Frame.h"
#include "tests/seam/SeamDriver.h"

// Counts the main window's timer ticks, each of which still draws a frame.
class TTickCounter {
 public:
  TTickCounter() {
    TNotifyEvent draw = Form1->Timer1->OnTimer;
    Form1->Timer1->OnTimer = [this, draw](TObject* sender) {
      ++Count;
      draw(sender);
    };
  }
  int Count = 0;
};

class SeamTest : public testing::Test {
 protected:
  void SetUp() override {
    SpeedDivisor = 180;
    Application->CreateForm(Form1);
    Driver().ShowWindow();
  }
  // A test that made the system end the program finds the window gone.
  void TearDown() override {
    if (Application->MainForm() == Form1) delete Form1;
    Form1 = nullptr;
  }

 public:
  static ISeamDriver& Driver() { return SeamDriver(); }
  // Lets time pass until condition holds, for at most ms milliseconds.
  static bool Within(int ms, const std::function<bool()>& condition) {
    for (int waited = 0; !condition(); waited += 10) {
      if (waited >= ms) return false;
      Driver().LetTimePass(10);
    }
    return true;
  }
  // Waits until the timer has ticked count times in all.
  static bool WaitForTicks(const TTickCounter& ticks, int count) {
    return Within(2000 + 100 * count, [&] { return ticks.Count >= count; });
  }
};
