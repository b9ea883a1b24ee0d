// The program entry's parameter types on systems whose programs start at
// main(), where a backend's start-up calls WinMain like any function.
#pragma once

using TEntryInstance = void*;
using TEntryCommandLine = char*;
#define PROGRAM_ENTRY_CALL
