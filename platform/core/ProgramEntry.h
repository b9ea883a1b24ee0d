// The program's start: the platform makes the application object, calls the
// program's entry, WinMain, and then takes everything down in order.
#pragma once

// WinMain's parameters are those of the Windows entry point on every
// system, so that this declaration agrees with the one the Windows headers
// make wherever both are seen: an instance is a pointer to the system's opaque
// HINSTANCE__, the command line plain chars. The program ignores them; a
// backend passes what its system gives it, or null.
struct HINSTANCE__;
using TEntryInstance = HINSTANCE__*;
using TEntryCommandLine = char*;

// The entry point's calling convention, where a system has one of its own
// (32-bit Windows): the Windows backend's build sets it.
#ifndef WIRECUBE_ENTRY_CALL
#define WIRECUBE_ENTRY_CALL
#endif

// The program's entry, defined by the program: creates the main window and
// runs the event loop. Returns the exit status.
int WIRECUBE_ENTRY_CALL WinMain(TEntryInstance instance, TEntryInstance previousInstance,
                                TEntryCommandLine commandLine, int showCommand);

// What every backend's system entry calls: makes the application object on
// the linked backend, calls WinMain, then destroys every component and the
// backend, in that order. A failure while starting or ending is reported
// with ReportFatalError and ends the program with a status other than 0.
int RunProgram(TEntryInstance instance, TEntryCommandLine commandLine, int showCommand) noexcept;
