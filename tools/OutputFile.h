// Writing a file the user named, without ever harming what was there.
#pragma once

#include <string>
#include <string_view>

// Writes bytes to path (UTF-8). A regular file, or one a symbolic link
// leads to (made there if the link leads to no file yet), is replaced only
// once the new contents are complete and on disk: they are written to a
// file created for them alone beside it, given the old file's mode, and
// renamed over it. A file the user may not write is refused, as writing it
// in place would be. A failure, or an interruption, removes nothing but
// that unfinished file. Anything else at path (a device, a pipe, a socket)
// is written in place and never removed; so is a name for a descriptor of
// this process (/dev/stdout, /dev/fd/N), through that descriptor, after
// what the program's streams hold. On failure returns false with a message.
bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error);
