// Text for a person on a standard stream, and why writing a stream failed,
// said alike on every system.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Writes UTF-8 text and flushes it: as its bytes, except to a Windows
// console, which is given the characters themselves so that Cyrillic
// shows. False if it cannot be written; WriteFailure() then says why.
bool WriteText(std::FILE* stream, std::string_view text);

// Why the last write to a stream failed, in the system's words.
std::string WriteFailure();
