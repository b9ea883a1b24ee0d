// The core's pixel buffers as the system's bitmaps.
#pragma once

#include "platform/win32/Win32Support.h"

// The header of a 32-bit DIB with the buffer's layout: rows top to bottom
// (a negative height), each pixel 0xFFRRGGBB, which is the DIB's BGRA in
// memory, so the buffer is shown as it is, without converting.
BITMAPINFO TopDownInfo(int width, int height);

// An icon of the buffer's size and pixels, opaque; null for an empty
// buffer. The caller destroys it.
HICON IconFromPixels(const TPixelBuffer& pixels);
