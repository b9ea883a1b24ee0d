// What ends the program from outside (SIGTERM, SIGINT or SIGHUP on POSIX
// systems; Ctrl+C, Ctrl+Break or the console closed on Windows) leaves no
// unfinished output file behind: it is removed, and the program then ends
// as the interruption would have ended it, so that whoever waits for it
// sees how it ended.
#pragma once

#include <filesystem>

// Once, at start.
void RemoveUnfinishedFilesOnInterruption();

// Interruptions wait while one of these lives: around making a file and
// marking it unfinished, and around its replacing the old file and its
// unmarking, so that no interruption leaves the file behind or removes it
// once it is complete. Not nested.
class TInterruptionsHeld {
 public:
  TInterruptionsHeld();
  ~TInterruptionsHeld();
  TInterruptionsHeld(const TInterruptionsHeld&) = delete;
  TInterruptionsHeld& operator=(const TInterruptionsHeld&) = delete;
};

// The files an interruption removes: the picture's and the animation's at
// most. Marking returns the place the file takes, -1 if none is free; the
// path lives until it is unmarked. Only while interruptions are held.
constexpr int kMostUnfinished = 2;
int MarkUnfinished(const std::filesystem::path& file);
void UnmarkUnfinished(int place);
