// A Windows error code in the system's own words (FormatMessage), on one
// line, in the language of the user's system.
#pragma once

#include <windows.h>

#include <string>

std::string ErrorText(DWORD code);
