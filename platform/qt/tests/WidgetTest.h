// The widget tests' fixture: a fresh main window per test, shown, and its
// timer's ticks counted.
#pragma once

#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/tests/QtTestSupport.h"
#include "render/Frame.h"

// The main window as the program makes it, shown, with the speed back at
// its start value.
class WidgetTest : public testing::Test {
 protected:
  void SetUp() override {
    SpeedDivisor = 180;
    Application->CreateForm(Form1);
    Form1->Show();
  }
  void TearDown() override {
    delete Form1;
    Form1 = nullptr;
  }
};

// Counts the main window's timer ticks, each of which still draws a frame.
class TTickCounter {
 public:
  TTickCounter();
  int Count = 0;
};

// Processes events until ticks have arrived (false if they did not within
// two seconds).
bool WaitForTicks(const TTickCounter& counter, int ticks);
