// Standard streams open in text mode on Windows, which would end lines in
// CRLF: as bytes, the trace and the messages are the same on every system,
// and a script's own line ends reach the reader as written.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "tools/StandardStreams.h"

void PrepareStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
}
