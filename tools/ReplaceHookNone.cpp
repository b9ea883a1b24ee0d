// The program itself does nothing before replacing a file (see
// ReplaceHook.h).
#include "tools/ReplaceHook.h"

void AboutToReplace(const std::string&) {}
