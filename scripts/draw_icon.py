#!/usr/bin/env python3
"""Draws the application icon, 72 x 57 pixels in 16 colours, a yellow wire
cube with a lettered front face on navy, and writes it as app/MainIcon.bmp,
a 4-bit bitmap: the one drawing from which every platform's icon is made."""
import math
import pathlib

from raster import blank, bmp_bytes, line as raster_line

W, H = 72, 57
# The sixteen colours of the classic palette; each pixel names one by letter.
PALETTE = {
    "a": "#000000", "b": "#800000", "c": "#008000", "d": "#808000",
    "e": "#000080", "f": "#800080", "g": "#008080", "h": "#C0C0C0",
    "i": "#808080", "j": "#FF0000", "k": "#00FF00", "l": "#FFFF00",
    "m": "#0000FF", "n": "#FF00FF", "o": "#00FFFF", "p": "#FFFFFF",
}
NAVY, YELLOW, WHITE, GREY, BLUE = "e", "l", "p", "i", "m"
px = blank(W, H, NAVY)


def line(x0, y0, x1, y1, c):
    raster_line(px, x0, y0, x1, y1, c)


# A cube turned a little about two axes, seen along z, its far edges left out.
a, b = math.radians(-30), math.radians(25)
corners = [(-1, 1, 1), (1, 1, 1), (1, 1, -1), (-1, 1, -1),
           (-1, -1, 1), (1, -1, 1), (1, -1, -1), (-1, -1, -1)]


def turn(p):
    x, y, z = p
    x, z = x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)
    y, z = y * math.cos(b) - z * math.sin(b), y * math.sin(b) + z * math.cos(b)
    return x, y, z


turned = [turn(p) for p in corners]
far = min(range(8), key=lambda i: turned[i][2])
screen = [(int(round(36 + 17 * x)), int(round(28 - 17 * y))) for x, y, _ in turned]
edges = [(0, 1), (1, 2), (2, 3), (3, 0), (4, 5), (5, 6), (6, 7), (7, 4),
         (0, 4), (1, 5), (2, 6), (3, 7)]
for i, j in edges:
    colour = GREY if far in (i, j) else YELLOW
    if colour == YELLOW:
        line(*screen[i], *screen[j], colour)
# Three short strokes of lettering on the front face.
front = [screen[k] for k in (0, 1, 5, 4)]
for row in range(3):
    t = 0.25 + row * 0.2
    left = (front[0][0] + (front[3][0] - front[0][0]) * t, front[0][1] + (front[3][1] - front[0][1]) * t)
    right = (front[1][0] + (front[2][0] - front[1][0]) * t, front[1][1] + (front[2][1] - front[1][1]) * t)
    x0 = left[0] + (right[0] - left[0]) * 0.2
    y0 = left[1] + (right[1] - left[1]) * 0.2
    x1 = left[0] + (right[0] - left[0]) * (0.8 - row * 0.15)
    y1 = left[1] + (right[1] - left[1]) * (0.8 - row * 0.15)
    line(int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1)), WHITE)

letters = list(PALETTE)
colours = [tuple(int(PALETTE[k][i:i + 2], 16) for i in (1, 3, 5)) for k in letters]
indexed = [[letters.index(c) for c in row] for row in px]
path = pathlib.Path(__file__).resolve().parent.parent / "app" / "MainIcon.bmp"
path.write_bytes(bmp_bytes(indexed, colours, 4))
