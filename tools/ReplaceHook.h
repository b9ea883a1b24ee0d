// The moment the new contents of an output file are complete beside the
// old file, just before they replace it. The program goes straight on
// (ReplaceHookNone.cpp); the build of it that tests interrupt stops here,
// so that an interruption finds the unfinished file in place.
#pragma once

#include <string>

void AboutToReplace(const std::string& unfinishedFile);
