// The program's start on Windows. mingw-w64's start-up calls main whenever
// a program has one, a GUI program too; it passes on what the system gives
// WinMain: the instance, the command line after the program's name and the
// show command of the start-up information.
#include "platform/core/ProgramEntry.h"
#include "platform/win32/Win32Support.h"

namespace {

// The command line as WinMain gets it: without the program's name, which
// may be quoted, and the blanks after it.
char* ArgumentsOf(char* commandLine) {
  char* at = commandLine;
  if (*at == '"') {
    ++at;
    while (*at != '\0' && *at != '"') ++at;
    if (*at == '"') ++at;
  } else {
    while (*at != '\0' && *at != ' ' && *at != '\t') ++at;
  }
  while (*at == ' ' || *at == '\t') ++at;
  return at;
}

}  // namespace

int main() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWDEFAULT;
  return RunProgram(reinterpret_cast<TEntryInstance>(GetModuleHandleW(nullptr)), ArgumentsOf(GetCommandLineA()), show);
}
