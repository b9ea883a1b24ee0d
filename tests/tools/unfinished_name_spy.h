// What the frame driver, run in the test's own process, last named its
// unfinished file, as it was about to replace the old one (see
// tools/ReplaceHook.h): empty if it has replaced none.
#pragma once

#include <string>

std::string LastUnfinishedFile();
