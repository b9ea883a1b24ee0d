// The build of the frame driver that tests interrupt: it says when the new
// contents of a file are complete beside the old, and waits there for
// whatever ends it.
#include <chrono>
#include <cstdio>
#include <thread>

#include "tools/ReplaceHook.h"

void AboutToReplace(const std::string& unfinishedFile) {
  std::fprintf(stderr, "holding %s\n", unfinishedFile.c_str());
  std::fflush(stderr);
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}
