// A reader that stops reading, or a file past the size limit, is an output
// that cannot be written: the driver says so and ends with status 1, rather
// than dying of SIGPIPE or SIGXFSZ (and, for a picture, leaving its
// unfinished file behind).
#include <csignal>

#include "tools/StandardStreams.h"

void PrepareStandardStreams() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}
