// Windows error codes said as Linux's C library says them, so that a
// message reads the same on every system ("No such file or directory",
// "Broken pipe").
#pragma once

#include <windows.h>

#include <string>

std::string ErrorText(DWORD code);
