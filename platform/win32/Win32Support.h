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

// The core's strings are UTF-8; the system's are UTF-16.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// A caption shown as it is: buttons and group boxes would take "&x" as a
// mnemonic and hide the ampersand.
std::wstring LiteralCaption(std::string_view text);

// The executable's file name without directory or extension.
std::string ExecutableTitleOfProcess();
