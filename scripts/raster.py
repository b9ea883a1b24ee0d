"""A tiny raster for the asset scripts: a grid of pixel values and
Bresenham lines on it, both ends drawn, clipped to the grid."""


def blank(width, height, value):
    return [[value] * width for _ in range(height)]


def line(px, x0, y0, x1, y1, value):
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        if 0 <= y0 < len(px) and 0 <= x0 < len(px[0]):
            px[y0][x0] = value
        if (x0, y0) == (x1, y1):
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def polyline(px, points, value):
    for a, b in zip(points, points[1:]):
        line(px, *a, *b, value)
