// The program's arguments as UTF-8, whatever the system's own form.
#pragma once

#include <string>
#include <vector>

// Those after the program's name, from main's own.
std::vector<std::string> ProgramArguments(int argc, char** argv);
