// The geometry of the twelve stroke glyphs, one row per kind.
#include "scene/Glyphs.h"

// clang-format off
const TGlyph GlyphTable[GlyphKindCount] = {
    // А: left leg up to the apex, right leg down, crossbar.
    {5, {{0, 0}, {10, 25}, {20, 0}, {5, 10}, {15, 10}},
     3, {{0, 1}, {1, 2}, {3, 4}}},
    // В: stem, top bar, middle bar, bottom bar, lower bowl side, upper bowl side downwards.
    {7, {{0, 0}, {0, 15}, {0, 25}, {17, 25}, {17, 15}, {20, 15}, {20, 0}},
     6, {{0, 2}, {2, 3}, {1, 5}, {0, 6}, {5, 6}, {3, 4}}},
    // Е: stem, bottom bar, half-width middle bar, top bar.
    {6, {{0, 0}, {0, 25}, {20, 0}, {0, 12}, {10, 12}, {20, 25}},
     4, {{0, 1}, {0, 2}, {3, 4}, {1, 5}}},
    // И: left stem, rising diagonal, right stem.
    {4, {{0, 0}, {0, 25}, {20, 0}, {20, 25}},
     3, {{0, 1}, {0, 3}, {2, 3}}},
    // К: stem, lower arm, upper arm.
    {5, {{0, 0}, {0, 25}, {0, 13}, {20, 0}, {20, 25}},
     3, {{0, 1}, {2, 3}, {2, 4}}},
    // М: one zigzag.
    {5, {{0, 0}, {5, 25}, {10, 15}, {15, 25}, {20, 0}},
     4, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}},
    // Н: left stem, right stem, crossbar.
    {6, {{0, 0}, {0, 25}, {20, 0}, {20, 25}, {0, 11}, {20, 11}},
     3, {{0, 1}, {2, 3}, {4, 5}}},
    // Р: stem, middle bar, top bar, bowl side upwards.
    {5, {{0, 0}, {0, 15}, {0, 25}, {20, 15}, {20, 25}},
     4, {{0, 2}, {1, 3}, {2, 4}, {3, 4}}},
    // С: a square letter open to the right.
    {4, {{0, 0}, {0, 25}, {20, 25}, {20, 0}},
     3, {{0, 1}, {1, 2}, {0, 3}}},
    // Ч: short left stroke, full right stem, bar.
    {5, {{0, 12}, {0, 25}, {20, 0}, {20, 25}, {20, 12}},
     3, {{0, 1}, {2, 3}, {0, 4}}},
    // Я: leg, middle bar, bowl's left side, top bar, right stem downwards.
    {6, {{0, 0}, {0, 15}, {0, 25}, {20, 0}, {20, 15}, {20, 25}},
     5, {{0, 4}, {1, 4}, {1, 2}, {2, 5}, {5, 3}}},
    // !: bar, then the dot as a small cross around the origin.
    {6, {{0, 5}, {0, 25}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}},
     3, {{0, 1}, {2, 3}, {4, 5}}},
};
// clang-format on
