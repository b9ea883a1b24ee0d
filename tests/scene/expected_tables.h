// The glyph table and the message layout as the scene tests expect them, typed
// out here so that no expectation is taken from the data under test.
#pragma once

#include "scene/Glyphs.h"

struct ExpectedGlyph {
  TGlyphKind kind;
  const char* letter;  // UTF-8
  int vertexCount;
  int vertices[8][2];  // x, y
  int strokeCount;
  int strokes[8][2];  // from, to
};

// In the order of TGlyphKind.
inline constexpr ExpectedGlyph kExpectedGlyphs[GlyphKindCount] = {
    {gkA, "А", 5, {{0, 0}, {10, 25}, {20, 0}, {5, 10}, {15, 10}},  //
     3, {{0, 1}, {1, 2}, {3, 4}}},
    {gkVe, "В", 7, {{0, 0}, {0, 15}, {0, 25}, {17, 25}, {17, 15}, {20, 15}, {20, 0}},
     6, {{0, 2}, {2, 3}, {1, 5}, {0, 6}, {5, 6}, {3, 4}}},
    {gkYe, "Е", 6, {{0, 0}, {0, 25}, {20, 0}, {0, 12}, {10, 12}, {20, 25}},  //
     4, {{0, 1}, {0, 2}, {3, 4}, {1, 5}}},
    {gkI, "И", 4, {{0, 0}, {0, 25}, {20, 0}, {20, 25}},  //
     3, {{0, 1}, {0, 3}, {2, 3}}},
    {gkKa, "К", 5, {{0, 0}, {0, 25}, {0, 13}, {20, 0}, {20, 25}},  //
     3, {{0, 1}, {2, 3}, {2, 4}}},
    {gkEm, "М", 5, {{0, 0}, {5, 25}, {10, 15}, {15, 25}, {20, 0}},  //
     4, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}},
    {gkEn, "Н", 6, {{0, 0}, {0, 25}, {20, 0}, {20, 25}, {0, 11}, {20, 11}},  //
     3, {{0, 1}, {2, 3}, {4, 5}}},
    {gkEr, "Р", 5, {{0, 0}, {0, 15}, {0, 25}, {20, 15}, {20, 25}},  //
     4, {{0, 2}, {1, 3}, {2, 4}, {3, 4}}},
    {gkEs, "С", 4, {{0, 0}, {0, 25}, {20, 25}, {20, 0}},  //
     3, {{0, 1}, {1, 2}, {0, 3}}},
    {gkChe, "Ч", 5, {{0, 12}, {0, 25}, {20, 0}, {20, 25}, {20, 12}},  //
     3, {{0, 1}, {2, 3}, {0, 4}}},
    {gkYa, "Я", 6, {{0, 0}, {0, 15}, {0, 25}, {20, 0}, {20, 15}, {20, 25}},  //
     5, {{0, 4}, {1, 4}, {1, 2}, {2, 5}, {5, 3}}},
    {gkExclam, "!", 6, {{0, 5}, {0, 25}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}},  //
     3, {{0, 1}, {2, 3}, {4, 5}}},
};

struct ExpectedEntry {
  TGlyphKind kind;
  int tx, ty, tz;
};

// Entry i is built into LetterFigures[i]. Rows: entries 0-5, 6-10, 11-19.
inline constexpr ExpectedEntry kExpectedLayout[20] = {
    {gkEm, -100, 90, 125},  {gkYe, -75, 90, 125}, {gkEn, -48, 90, 125},  {gkChe, -26, 90, 125},
    {gkI, -1, 90, 125},     {gkEr, 21, 90, 125},

    {gkEs, -100, 45, 125},  {gkA, -75, 45, 125},  {gkEm, -49, 45, 125},  {gkA, -23, 45, 125},
    {gkYa, -1, 45, 125},

    {gkKa, -100, 0, 125},   {gkEr, -75, 0, 125},  {gkA, -48, 0, 125},    {gkEs, -26, 0, 125},
    {gkI, -1, 0, 125},      {gkVe, 24, 0, 125},   {gkA, 49, 0, 125},     {gkYa, 70, 0, 125},
    {gkExclam, 107, 2, 125},
};

// The expected row for a kind, found by its kind rather than by position;
// null for a value that is no kind.
inline const ExpectedGlyph* ExpectedGlyphOf(TGlyphKind kind) {
  for (const ExpectedGlyph& glyph : kExpectedGlyphs) {
    if (glyph.kind == kind) return &glyph;
  }
  return nullptr;
}
