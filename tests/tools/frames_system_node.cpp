// The frame driver's tests where the driver is WebAssembly under node: one
// process with no other program to start, no signals to send it, no pipes
// and no limits on files, so the tests that need them are skipped.
#include <emscripten.h>

#include "frames_system.h"

const char* WhyNoProcesses() {
  return "a WebAssembly program under node starts no other program, and has no signals, pipes or file limits";
}

TProcessRun RunFramesProgram(const std::vector<std::string>&, const std::string&) { return {}; }

// One case, so that the suite has one to skip.
std::vector<TInterruption> Interruptions() { return {{"SIGTERM", 15}}; }

struct TPlayingFrames::TProcess {};

TPlayingFrames::TPlayingFrames(const std::vector<std::string>&, const std::string&) {}

TPlayingFrames::~TPlayingFrames() = default;

::testing::AssertionResult TPlayingFrames::WaitUntilPlaying() { return ::testing::AssertionFailure() << WhyNoProcesses(); }

void TPlayingFrames::Interrupt(const TInterruption&) {}

::testing::AssertionResult TPlayingFrames::EndedBy(const TInterruption&) {
  return ::testing::AssertionFailure() << WhyNoProcesses();
}

std::FILE* PipeWithoutReader() { return nullptr; }

// Node's own id: Emscripten's is one made-up number for every program.
// A WebAssembly program sees an environment of Emscripten's making, not
// node's: TMPDIR is read from node itself.
std::string SystemTempFolder() {
  std::string name = emscripten_run_script_string("process.env.TMPDIR || '/tmp'");
  if (name.empty() || name.back() != '/') name += '/';
  return name;
}

bool ReplacesOpenFiles() { return true; }

// In the words of Emscripten's C library.
const char* NameTooLong() { return "Filename too long"; }

const char* WhyNoUmask() { return "under node new files get node's own umask, which a test cannot set from here"; }

struct TPartWayFailure::TState {};

TPartWayFailure::TPartWayFailure(const std::string&) {}

TPartWayFailure::~TPartWayFailure() = default;

const char* TPartWayFailure::Reason() { return WhyNoProcesses(); }
