// The main window loaded from its real description on the headless backend, and the user's hands: clicks, dialog answers and passing time.
#pragma once

#include "tests/support/HeadlessSession.h"
#include "tests/support/MainWindowFixture.h"

// The window is made but not shown: the tests show it where its showing is
// what they look at.
class MainWindowTest : public MainWindowFixture {
 protected:
  // The driver outlives each test; put back what the test set in it.
  void TearDown() override {
    MainWindowFixture::TearDown();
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
