// The main window as the program makes it, shown, for tests that look at
// its native windows themselves.
#pragma once

#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "render/Frame.h"
#include "platform/win32/tests/Win32TestSupport.h"

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    SpeedDivisor = 180;
    Application->CreateForm(Form1);
    Form1->Show();
    PumpFor(50);
  }
  void TearDown() override {
    delete Form1;
    Form1 = nullptr;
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
};
