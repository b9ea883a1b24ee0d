"""A tiny raster for the asset scripts: a grid of pixel values, Bresenham
lines on it (both ends drawn, clipped to the grid), and the grid as a
palette-indexed Windows bitmap file."""
import struct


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


def bmp_bytes(px, palette, bits, important=0):
    """The grid as an uncompressed bottom-up bitmap of 4 or 8 bits a pixel;
    each value is an index into palette, a list of (r, g, b)."""
    height, width = len(px), len(px[0])
    stride = (width * bits + 31) // 32 * 4
    rows = b""
    for y in reversed(range(height)):
        if bits == 8:
            row = bytes(px[y])
        else:
            padded = px[y] + [0]
            row = bytes(padded[x] << 4 | padded[x + 1] for x in range(0, width, 2))
        rows += row + bytes(stride - len(row))
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + 40 + len(colours)
    header = b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(rows), 3780, 3780, len(palette), important)
    return header + info + colours + rows
