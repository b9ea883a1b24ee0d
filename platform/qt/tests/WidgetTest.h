// The widget tests' fixture: a fresh main window per test, shown.
#pragma once

#include "platform/qt/QtControls.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/tests/QtTestSupport.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Waiting.h"

class WidgetTest : public MainWindowFixture {
 protected:
  void ShowWindow() override { Form1->Show(); }
};
