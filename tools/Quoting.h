// Quoting what a user wrote inside a one-line message.
#pragma once

#include <string>
#include <string_view>

// text in double quotes with everything that would not show, or would show
// wrongly, made visible: control characters and quotes as escapes, bytes
// that are not UTF-8 as \xNN, invisible and direction-changing characters
// (a no-break space, a byte-order mark...) as \u{XXXX}. Text longer than a
// line is cut, with its full size in bytes after the quote.
std::string Quoted(std::string_view text);
