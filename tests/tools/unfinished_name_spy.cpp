// The driver in the test's own process goes straight on before replacing a
// file, as the program does, and keeps the unfinished file's name.
#include "unfinished_name_spy.h"

#include "tools/ReplaceHook.h"

namespace {

std::string Last;

}  // namespace

void AboutToReplace(const std::string& unfinishedFile) { Last = unfinishedFile; }

std::string LastUnfinishedFile() { return Last; }
