// What the frame driver's tests need of the system, one source file a
// system: the built program run as a process of its own, interrupted as a
// user would interrupt it, and failures made for real rather than imitated.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Reads text on with readMore (which appends what came, false at the end)
// until a whole line that starts with prefix has come (true) or to the end
// (false; an empty prefix reads to the end).
inline bool ReadUntilLine(const std::string& prefix, std::string& text, const std::function<bool(std::string&)>& readMore) {
  size_t line = 0;
  for (;;) {
    for (size_t end; !prefix.empty() && (end = text.find('\n', line)) != std::string::npos; line = end + 1) {
      if (text.compare(line, prefix.size(), prefix) == 0) return true;
    }
    if (!readMore(text)) return false;
  }
}

// Why a test cannot start the driver as a process of its own, interrupt it,
// give it a pipe or limit its files here, or null where it can.
const char* WhyNoProcesses();

struct TProcessRun {
  int Status = -1;
  std::string Err;
};

// Runs the built wirecube-frames with these arguments (UTF-8), given
// through the system's own command line, in folder, with nothing on its
// standard input and its standard output discarded.
TProcessRun RunFramesProgram(const std::vector<std::string>& arguments, const std::string& folder);

// How a user ends a program from outside: a signal, or a console event.
struct TInterruption {
  const char* Name;
  int Code;
};
// Those of this system that a test can send.
std::vector<TInterruption> Interruptions();
inline void PrintTo(const TInterruption& interruption, std::ostream* os) { *os << interruption.Name; }

// The built wirecube-frames run in folder, its trace and its standard error
// in one pipe, until the test interrupts it.
class TPlayingFrames {
 public:
  TPlayingFrames(const std::vector<std::string>& arguments, const std::string& folder);
  ~TPlayingFrames();
  TPlayingFrames(const TPlayingFrames&) = delete;
  TPlayingFrames& operator=(const TPlayingFrames&) = delete;

  // Waits until it has traced its first frame, which it does only once its
  // outputs are open; a failure if it ended first.
  ::testing::AssertionResult WaitUntilPlaying();
  void Interrupt(const TInterruption& interruption);
  // Waits for it to end, and says whether it ended as that interruption
  // ends a program.
  ::testing::AssertionResult EndedBy(const TInterruption& interruption);

 private:
  struct TProcess;
  std::unique_ptr<TProcess> Process;
};

// A stream whose reader has gone, as `| head` leaves it once head is done.
std::FILE* PipeWithoutReader();

// The folder this system gives a test process for its temporary files,
// ending in its separator: the test's TMPDIR (TEMP on Windows).
std::string SystemTempFolder();

// Whether the system lets a file that another stream has open be replaced.
bool ReplacesOpenFiles();

// How the C library says that a name is too long for its folder (on
// Windows, where the system's own words are taken as they are, empty).
const char* NameTooLong();

// Whether err is the one line the driver writes of a failure:
// "wirecube-frames: ", what failed, ": " and the system's reason. That is
// the C library's text on POSIX systems, typed by the test; on Windows it
// is the system's own message, whatever its words, on that one line.
inline ::testing::AssertionResult SaysFailure(const std::string& err, const std::string& what,
                                              const std::string& posixReason) {
  const std::string start = "wirecube-frames: " + what + ": ";
#ifdef _WIN32
  (void)posixReason;
  const bool said = err.size() > start.size() + 1 && err.compare(0, start.size(), start) == 0 && err.back() == '\n' &&
                    err.find('\n') == err.size() - 1 && err.find('\r') == std::string::npos;
#else
  const bool said = err == start + posixReason + "\n";
#endif
  if (said) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "said: " << err;
}

// A mode a file may have, as this system gives files modes: permission
// bits on POSIX systems, attributes on Windows.
struct TFileModeCase {
  const char* Name;
  unsigned Bits;
};
inline void PrintTo(const TFileModeCase& mode, std::ostream* os) { *os << mode.Name; }
// Modes a file that replaces another must keep.
std::vector<TFileModeCase> KeptModes();
// False where the file system cannot keep that mode.
bool SetFileMode(const std::string& file, unsigned bits);
// Of the bits KeptModes() speaks of.
unsigned FileModeOf(const std::string& file);

// Why the program's new files here do not get what a umask set by the test
// leaves, or null where they do.
const char* WhyNoUmask();
// Sets the umask; returns the one before.
unsigned SetUmask(unsigned mask);

// Makes writing a new file in place of target fail once it has begun, for a
// reason the system gives: a limit on the size of files on POSIX systems,
// the file held open by another program on Windows. Undone when destroyed.
class TPartWayFailure {
 public:
  explicit TPartWayFailure(const std::string& target);
  ~TPartWayFailure();
  TPartWayFailure(const TPartWayFailure&) = delete;
  TPartWayFailure& operator=(const TPartWayFailure&) = delete;

  // What the C library says of the failure (on Windows, empty: see
  // NameTooLong).
  static const char* Reason();

 private:
  struct TState;
  std::unique_ptr<TState> State;
};
