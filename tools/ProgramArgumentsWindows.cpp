// On Windows main's arguments have been through the ANSI code page, which
// turns Cyrillic into '?': the command line is read again as UTF-16.
#include <windows.h>
#include <shellapi.h>

#include "platform/core/WideText.h"
#include "tools/ProgramArguments.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) return std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> result;
  for (int i = 1; i < count; ++i) result.push_back(Utf8FromWide(arguments[i]));
  LocalFree(arguments);
  return result;
}
