// The program's start and end around its entry.
#include "platform/core/ProgramEntry.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "platform/core/Application.h"

namespace {

void Report(const std::string& what) noexcept {
  try {
    ReportFatalError(ErrorDisplayText(what + CaughtMessage("unknown error")));
  } catch (...) {
    ReportFatalError("The program failed.");
  }
}

// Destructors cannot throw: one that fails ends the program here.
[[noreturn]] void FailedWhileEnding() noexcept {
  ReportFatalError("The program failed while ending.");
  std::abort();
}

}  // namespace

int RunProgram(TEntryInstance instance, TEntryCommandLine commandLine, int showCommand) noexcept {
  std::optional<TApplicationScope> platform;
  try {
    platform.emplace();
  } catch (...) {
    Report("The program could not start: ");
    return 1;
  }
  int status = 0;
  try {
    status = WinMain(instance, nullptr, commandLine, showCommand);
  } catch (...) {
    // The entry shows its own errors; this is only the last net.
    Report("The program failed: ");
    status = 1;
  }
  const std::terminate_handler previous = std::set_terminate(FailedWhileEnding);
  platform.reset();
  std::set_terminate(previous);
  return status;
}
