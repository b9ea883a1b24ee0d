// The program's entry.
#pragma once

// The types of the entry's parameters and its calling convention are the
// backend's: on Windows this is the system's own entry point, elsewhere the
// backend's start-up calls it.
#include "ProgramEntry.h"

// All four arguments are ignored. Returns 0 on every path: errors are shown
// to the user, not reported through the exit code.
extern "C" int PROGRAM_ENTRY_CALL WinMain(TEntryInstance instance, TEntryInstance previousInstance,
                                          TEntryCommandLine commandLine, int showCommand);
