// The program entry's parameters on Windows, where WinMain is the system's
// own entry point: the types <windows.h> gives them, declared without it.
#pragma once

struct HINSTANCE__;  // HINSTANCE is a pointer to it
using TEntryInstance = HINSTANCE__*;
using TEntryCommandLine = char*;
#define PROGRAM_ENTRY_CALL __stdcall
