// The Win32 backend's own tests: the platform for the whole run, as the
// program's start-up makes it, and time passing in its loop body.
#include "platform/win32/tests/Win32TestSupport.h"
#include "tests/support/Waiting.h"

void LetTimePass(int ms) { PumpFor(ms); }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  AddWin32TestEnvironment();
  return RUN_ALL_TESTS();
}
