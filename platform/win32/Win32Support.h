// What the Win32 backend's files share: <windows.h> as the backend includes
// it, text in both encodings, and the executable's name.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/core/Backend.h"
#include "platform/core/WideText.h"  // the core's UTF-8, the system's UTF-16

// A caption shown as it is: buttons and group boxes would take "&x" as a
// mnemonic and hide the ampersand.
std::wstring LiteralCaption(std::string_view text);

// The executable's file name without directory or extension.
std::string ExecutableTitleOfProcess();
