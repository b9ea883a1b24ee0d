#!/usr/bin/env python3
"""Draws the panel's 72 x 57 black-and-white picture, a small wireframe cube
with a motion arc, and prints it as the hexadecimal lines of a bytes block for
app/Unit1.layout: an 8-bit bitmap file with a 256-entry grey palette of which
only black (0) and white (255) are used."""
import math

from raster import blank, bmp_bytes, line as raster_line, polyline as raster_polyline

W, H = 72, 57
px = blank(W, H, 255)


def line(x0, y0, x1, y1):
    raster_line(px, x0, y0, x1, y1, 0)


def polyline(points):
    raster_polyline(px, points, 0)


# Front square, back square, and the three visible depth edges.
front = [(14, 22), (42, 22), (42, 50), (14, 50), (14, 22)]
back = [(26, 10), (54, 10), (54, 38)]
polyline(front)
polyline(back)
line(14, 22, 26, 10)
line(42, 22, 54, 10)
line(42, 50, 54, 38)
# A turning arrow above the cube's right side.
arc = [(int(round(60 + 9 * math.cos(math.radians(a)))), int(round(30 - 20 * math.sin(math.radians(a)))))
       for a in range(-60, 61, 10)]
polyline(arc)
tip = arc[-1]
line(tip[0], tip[1], tip[0] + 4, tip[1] + 1)
line(tip[0], tip[1], tip[0] + 1, tip[1] + 4)

data = bmp_bytes(px, [(g, g, g) for g in range(256)], 8, important=2)
for i in range(0, len(data), 48):
    print(data[i:i + 48].hex())
