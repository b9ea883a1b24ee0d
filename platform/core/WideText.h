// Text between UTF-8, as the core keeps it, and UTF-16, as Windows' wide
// calls take it (one code unit a wchar_t), for whatever part of the system
// speaks to them.
#pragma once

#include <string>
#include <string_view>

// Ill-formed input is not refused: each ill-formed sequence becomes one
// U+FFFD, as Windows' own conversions do, where a file name or a message
// must still go through. For UTF-8 that is each longest start of a
// sequence that could still have been well-formed (or a byte alone); for
// UTF-16, each surrogate without its partner.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);
