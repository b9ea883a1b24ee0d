// Text between UTF-8, as the program keeps it, and the UTF-16 of Windows'
// wide calls. Ill-formed input becomes U+FFFD, as the system converts it,
// where std::filesystem would throw.
#pragma once

#include <string>
#include <string_view>

std::wstring Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::wstring_view text);
