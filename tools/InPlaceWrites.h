// Writing a descriptor that has no offset to write at (a FIFO, a
// terminal), one source file a system: on a POSIX system a write to a
// descriptor is just that; under node, Emscripten writes every file it
// opened at an offset unless told otherwise, which such a file refuses
// ("Invalid seek").
#pragma once

// For a descriptor the program opened, before anything is written to it.
void WriteWithoutOffset(int descriptor);
