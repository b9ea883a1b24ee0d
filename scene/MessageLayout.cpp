// The message's glyphs and positions. The positions are set by eye, not
// computed from a pitch: the gaps between letters vary from 1 to 7 units.
#include "scene/MessageLayout.h"

const TLayoutEntry MessageLayout[MessageLength] = {
    {gkEm, -100, 90, 125}, {gkYe, -75, 90, 125},  {gkEn, -48, 90, 125},
    {gkChe, -26, 90, 125}, {gkI, -1, 90, 125},    {gkEr, 21, 90, 125},

    {gkEs, -100, 45, 125}, {gkA, -75, 45, 125},   {gkEm, -49, 45, 125},
    {gkA, -23, 45, 125},   {gkYa, -1, 45, 125},

    {gkKa, -100, 0, 125},  {gkEr, -75, 0, 125},   {gkA, -48, 0, 125},
    {gkEs, -26, 0, 125},   {gkI, -1, 0, 125},     {gkVe, 24, 0, 125},
    {gkA, 49, 0, 125},     {gkYa, 70, 0, 125},    {gkExclam, 107, 2, 125},
};
