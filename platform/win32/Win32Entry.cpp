// The program's start on Windows, where the system calls WinMain itself:
// the platform's start-up runs before it, as this static object is made,
// and its exit processing after it has returned, as the object goes at
// exit.
#include "app/WinMain.h"
#include "platform/core/Application.h"

namespace {

TApplicationScope Platform;

// The C runtime's start-up calls WinMain, but the linker reads the runtime
// after the program's own libraries, too late to take WinMain from them;
// this reference takes it in first.
[[gnu::used]] auto* const kEntry = &WinMain;

}  // namespace
