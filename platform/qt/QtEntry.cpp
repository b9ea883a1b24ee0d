// The program's start on the Qt backend: the platform's start-up, the
// program's entry, then the platform's exit processing, all before main
// returns, so that every widget and the QApplication are gone before Qt's
// own globals are destroyed.
#include "app/WinMain.h"
#include "platform/core/Application.h"

int main() {
  TApplicationScope platform;
  return WinMain(nullptr, nullptr, nullptr, 1);
}
