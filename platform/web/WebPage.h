// The page's side of the web backend, as C++ sees it: the functions of
// page/library_*.js, which make and change the HTML elements, queue events
// and show the dialogs. Elements are known by the numbers these return.
// Sizes are the display's pixels; colours are 0xRRGGBB, as CSS writes them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/Canvas.h"

// What an event in the page's queue is. The page knows these numbers only
// as TWebEvents tells them to it, by name.
enum class TWebEventKind { Click = 1, Key = 2, Close = 3, Tick = 4, EndRequest = 5, Wake = 6 };

// A colour as the page takes it and back.
inline std::uint32_t PageRgb(TColor color) { return PixelFromColor(color) & 0xFFFFFFu; }
inline TColor ColorFromPageRgb(std::uint32_t rgb) { return ColorFromPixel(rgb); }

extern "C" {
// The numbers of the event kinds and of the keys (TNativeKey), by the
// names the page uses.
void wirecube_event_kind(const char* name, int kind);
void wirecube_key(const char* name, int key);

int wirecube_window_new(int target);
void wirecube_window_caption(int window, const char* text);
void wirecube_window_size(int window, int width, int height);
void wirecube_window_position(int window, int left, int top);
// left, top, right, bottom: the frame and title bar around the client area.
void wirecube_window_margins(int window, int* margins);
// left, top, width, height: the page's visible area, in device pixels.
void wirecube_work_area(int* area);
void wirecube_window_color(int window, std::uint32_t rgb);
void wirecube_window_font(int window, const char* name, int height, std::uint32_t rgb);
void wirecube_window_icon(int window, const std::uint32_t* rgba, int width, int height);
void wirecube_window_show(int window);
void wirecube_focus(int control);
int wirecube_focused(int window);
void wirecube_node_remove(int node);

// kind: "panel", "group", "button", "radio" or "image".
int wirecube_control_new(const char* kind, int window, int parent, int target);
void wirecube_control_bounds(int control, int left, int top, int width, int height);
void wirecube_control_text(int control, const char* text);
void wirecube_control_enabled(int control, int enabled);
void wirecube_control_checked(int control, int checked);
void wirecube_control_tab_stop(int control, int stop);
// rgba: the whole picture; of it the page draws the rectangle at left, top
// of columns by rows, or all of it on a canvas of another size.
void wirecube_control_present(int control, const std::uint32_t* rgba, int width, int height, int left, int top,
                              int columns, int rows);
// Each pixel of what the image control shows from now on is a block of
// magnification × magnification device pixels.
void wirecube_control_magnification(int control, int magnification);

int wirecube_timer_new(int target, int intervalMs);
void wirecube_timer_delete(int handle);
void wirecube_drop_events(int target);
int wirecube_next_event(int modal, int* kind, int* target, int* arg);

int wirecube_colour_dialog_open(std::uint32_t rgb, const std::uint32_t* customRgb);
int wirecube_error_box_open(const char* caption, const char* text);
int wirecube_dialog_result(int dialog, std::uint32_t* rgb, std::uint32_t* customRgb);
void wirecube_dialog_close(int dialog);

// A CSS colour (a system colour keyword) as the page computes it, 0xRRGGBB.
std::uint32_t wirecube_css_color(const char* name);
// 96 times the device pixel ratio: the display the window is laid out for.
int wirecube_pixels_per_inch();
int wirecube_text_height(const char* name, int height);
void wirecube_program_name(char* buffer, int size);
void wirecube_program_ended(int status);
void wirecube_report_fatal(const char* text);
}

// Pixels as the page's canvases take them: RGBA bytes, from 0xFFRRGGBB.
// A word at a time: WebAssembly is little-endian, so the word 0xAABBGGRR
// lies in memory as R, G, B, A.
void RgbaFromPixels(const std::uint32_t* pixels, std::size_t count, std::uint32_t* rgba);
