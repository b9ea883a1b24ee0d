// A reader that stops reading is an output that cannot be written: the
// driver says so and ends with status 1, rather than dying of SIGPIPE.
#include <csignal>

#include "tools/StandardStreams.h"

void PrepareStandardStreams() { std::signal(SIGPIPE, SIG_IGN); }
