// On POSIX systems the arguments are the bytes the user typed.
#include "tools/ProgramArguments.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}
