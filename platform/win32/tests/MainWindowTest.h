// The main window as the program makes it, shown, for tests that look at
// its native windows themselves.
#pragma once

#include "platform/win32/tests/Win32TestSupport.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Waiting.h"

class MainWindowTest : public MainWindowFixture {
 protected:
  void ShowWindow() override {
    Form1->Show();
    PumpFor(50);
  }

  // The native window of the control named so in the form.
  static HWND Named(const char* name) {
    const auto* control = dynamic_cast<TControl*>(Form1->FindComponent(name));
    return control != nullptr ? HandleOf(*control) : nullptr;
  }
  // A child window's place and size in its parent's client area.
  static RECT BoundsInParent(HWND child) {
    RECT bounds;
    GetWindowRect(child, &bounds);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
  }
  // Whether the native window of the control named so stands where the core
  // laid the control out, in its parent's client area.
  static testing::AssertionResult StandsWhereTheCoreLaidItOut(const char* name) {
    const auto* control = dynamic_cast<TControl*>(Form1->FindComponent(name));
    if (control == nullptr || HandleOf(*control) == nullptr) return testing::AssertionFailure() << "no " << name;
    const RECT b = BoundsInParent(HandleOf(*control));
    const RECT core{control->Left(), control->Top(), control->Left() + control->Width(),
                    control->Top() + control->Height()};
    if (b.left == core.left && b.top == core.top && b.right == core.right && b.bottom == core.bottom) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << name << " stands at (" << b.left << ", " << b.top << ") "
                                       << b.right - b.left << "x" << b.bottom - b.top << ", laid out at ("
                                       << core.left << ", " << core.top << ") " << control->Width() << "x"
                                       << control->Height();
  }
};
