// The main window loaded from its real description on the headless backend, and the user's hands: clicks, dialog answers and passing time.
#pragma once

#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "render/Frame.h"
#include "tests/support/HeadlessSession.h"

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Application->CreateForm(Form1); }
  // The program's globals and the driver outlive each test; put them back.
  void TearDown() override {
    delete Form1;
    Form1 = nullptr;
    SpeedDivisor = 180;
    THeadlessDriver& driver = Driver();
    driver.ErrorsShown.clear();
    driver.WhileErrorShown = nullptr;
    driver.ColorAnswer = nullptr;
    driver.ColorDialogsShown = 0;
  }

 public:
  // The user's hands, also for tables of actions.
  static THeadlessDriver& Driver() { return TestDriver(); }
  static THeadlessApp& Headless() { return TestDriver().Backend(); }
  static THeadlessControl& Native(const TControl* control) {
    return *static_cast<THeadlessControl*>(control->Handle());
  }
  static THeadlessWindow& Window() { return static_cast<THeadlessWindow&>(Form1->NativeWindow()); }
  static void Click(const TControl* control) { Native(control).Click(); }
  // The user picks an axis: 0 "X", 1 "Y", 2 "Z", 3 "ZYX".
  static void ChooseAxis(int item) { THeadlessDriver::Click(Form1->RadioGroup1->ItemHandle(item)); }
  // The clock is shared by every test: always wait relative to now.
  static void Wait(long long ms) { Driver().AdvanceTime(ms); }
  // Colour dialogs answer OK with this colour from now on.
  static void AnswerColour(TColor chosen) {
    Driver().ColorAnswer = [chosen](TColor& color, TCustomColors&) {
      color = chosen;
      return true;
    };
  }
};
