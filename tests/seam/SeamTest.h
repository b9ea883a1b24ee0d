// The fixture of the conformance suite: the main window as the program makes
// it, shown, with its user's hands.
#pragma once

#include "tests/seam/SeamDriver.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Waiting.h"

class SeamTest : public MainWindowFixture {
 protected:
  void ShowWindow() override { Driver().ShowWindow(); }

 public:
  static ISeamDriver& Driver() { return SeamDriver(); }
};
