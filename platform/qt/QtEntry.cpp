// The program's start on the Qt backend: everything, the QApplication
// included, is made and taken down within main, before Qt's own globals
// are destroyed.
#include "platform/core/ProgramEntry.h"

int main() { return RunProgram(nullptr, nullptr, 1); }
