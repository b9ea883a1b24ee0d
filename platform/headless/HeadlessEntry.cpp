// The program's start on the headless backend. With nobody at the screen
// the window is closed at once, so the program just loads its window, shows
// any error on standard error and ends.
#include "platform/core/ProgramEntry.h"

int main() { return RunProgram(nullptr, nullptr, 1); }
