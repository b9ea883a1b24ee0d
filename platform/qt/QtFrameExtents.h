// The frame an X11 window manager will put around a window, asked before
// the window is mapped.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/core/Backend.h"

// The window manager's frame for the X window, in the display's pixels
// (the X server's, which are the display pixels of the seam): asked with
// _NET_REQUEST_FRAME_EXTENTS and read from _NET_FRAME_EXTENTS once the
// window manager has set it, within wait. None where there is no window
// manager that answers such requests, or it does not answer in time.
// Opens a connection of its own to the display named by DISPLAY, so that
// the wait takes no event from Qt's.
std::optional<TFrameMargins> AskFrameExtents(std::uint32_t window, std::chrono::milliseconds wait);
