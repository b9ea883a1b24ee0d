// The controls' font: the face the form names at the height it asks for, or
// a stand-in where that face lacks glyphs for the captions.
#pragma once

#include <string_view>

#include "platform/win32/Win32Support.h"

// Creates the font described. When its face has no glyph for some
// character of text, the first of a few common faces that has them all
// stands in, at the same height; if none has, the named face stays.
HFONT CreateControlFont(const TFontSpec& described, std::wstring_view text);
// Whether font has a glyph for every printable character of text.
bool FontCovers(HFONT font, std::wstring_view text);
// The height of a line of text in font: its cell, ascent plus descent,
// without the leading between lines.
int LineHeight(HFONT font);
