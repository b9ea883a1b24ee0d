// The program's entry.
#pragma once

// All four arguments are ignored. Returns 0 on every path: errors are shown
// to the user, not reported through the exit code.
int WinMain(void* instance, void* previousInstance, char* commandLine, int showCommand);
