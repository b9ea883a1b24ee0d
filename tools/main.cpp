// wirecube-frames: plays a script of user actions on wirecube's main window
// without a screen and writes every frame it draws; see --help.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/FramesMain.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef SIGPIPE
  // A reader that stops reading is an output that cannot be written: the
  // driver says so and ends with status 1, rather than dying silently.
  std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef _WIN32
  // The trace is the same bytes on every system: lines end in LF, not CRLF,
  // and a script's own line ends reach the reader as written.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  return FramesMain(std::vector<std::string>(argv + 1, argv + argc), stdin, stdout, stderr);
}
