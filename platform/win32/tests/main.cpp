// The Win32 backend's own tests: the platform for the whole run, as the
// program's start-up makes it.
#include "platform/win32/tests/Win32TestSupport.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  AddWin32TestEnvironment();
  return RUN_ALL_TESTS();
}
