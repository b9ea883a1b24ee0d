// Where the twenty glyphs of the message stand on the cube's front face.
#pragma once

#include "scene/Glyphs.h"

struct TLayoutEntry {
  TGlyphKind Kind;
  float tx, ty, tz;
};

constexpr int MessageLength = 20;

// Three rows on the face z = +125: МЕНЧИР, САМАЯ, КРАСИВАЯ!. Entry i is built
// into, and drawn from, LetterFigures[i], always with the kind given here.
extern const TLayoutEntry MessageLayout[MessageLength];
