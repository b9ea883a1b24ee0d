// Interruptions on Windows: console events come on a thread of their own,
// which removes the unfinished file and ends the program with the status
// Windows gives a program that Ctrl+C ends.
#include <windows.h>

#include "tools/Interruptions.h"

namespace {

SRWLOCK Lock = SRWLOCK_INIT;
const wchar_t* Unfinished[kMostUnfinished] = {};

BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
  // Held until the end: the main thread never again touches the file.
  AcquireSRWLockExclusive(&Lock);
  // The file is open for writing, shared for removal: it goes once closed,
  // which ending the program does. It may have been made read-only already,
  // as the file it replaces is, and that would keep it.
  for (const wchar_t* file : Unfinished) {
    if (file == nullptr) continue;
    SetFileAttributesW(file, FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(file);
  }
  // At once, as a signal would: the main thread may hold the C runtime's
  // locks, which a normal exit would wait for.
  TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
  return TRUE;
}

}  // namespace

// Ctrl+C ignored by whoever started the program never reaches the handler.
void RemoveUnfinishedFilesOnInterruption() { SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }

TInterruptionsHeld::TInterruptionsHeld() { AcquireSRWLockExclusive(&Lock); }

TInterruptionsHeld::~TInterruptionsHeld() { ReleaseSRWLockExclusive(&Lock); }

int MarkUnfinished(const std::filesystem::path& file) {
  for (int place = 0; place < kMostUnfinished; ++place) {
    if (Unfinished[place] == nullptr) {
      Unfinished[place] = file.c_str();
      return place;
    }
  }
  return -1;
}

void UnmarkUnfinished(int place) {
  if (place >= 0) Unfinished[place] = nullptr;
}
