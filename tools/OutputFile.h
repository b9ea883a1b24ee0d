// Writing a file the user named, without ever harming what was there.
#pragma once

#include <string>
#include <string_view>

// Writes bytes to path. A regular file (or one a symbolic link leads to) is
// replaced only once the new contents are complete: they are written beside
// it and renamed over it, and a failure removes nothing but that unfinished
// copy. Anything else that exists at path (a device, a pipe) is written in
// place and never removed. On failure returns false with a message.
bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error);
