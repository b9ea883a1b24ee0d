// The program's start on the headless backend: the platform's start-up, the
// program's entry, then the platform's exit processing. With nobody at the
// screen the window is closed at once, so the program just loads its window,
// shows any error on standard error and ends.
#include "app/WinMain.h"
#include "platform/core/Application.h"

int main() {
  TApplicationScope platform;
  return WinMain(nullptr, nullptr, nullptr, 1);
}
