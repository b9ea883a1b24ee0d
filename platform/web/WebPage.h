// The page's side of the web backend, as C++ sees it: the functions of
// page/library_*.js, which make and change the HTML elements, queue events
// and show the dialogs. Elements are known by the numbers these return.
#pragma once

#include <cstddef>
#include <cstdint>

// What an event in the page's queue is (library_wirecube.js numbers them alike).
enum class TWebEventKind { Click = 1, Key = 2, Close = 3, Tick = 4, EndRequest = 5, Wake = 6 };

extern "C" {
int wirecube_window_new(int target);
void wirecube_window_caption(int window, const char* text);
void wirecube_window_size(int window, int width, int height);
void wirecube_window_position(int window, int left, int top);
void wirecube_window_color(int window, std::uint32_t rgb);
void wirecube_window_font(int window, const char* name, int height, std::uint32_t rgb);
void wirecube_window_icon(int window, const std::uint8_t* rgba, int width, int height);
void wirecube_window_show(int window);
void wirecube_focus(int control);
int wirecube_focused(int window);
void wirecube_node_remove(int node);

int wirecube_control_new(int kind, int window, int parent, int target);
void wirecube_control_bounds(int control, int left, int top, int width, int height);
void wirecube_control_text(int control, const char* text);
void wirecube_control_enabled(int control, int enabled);
void wirecube_control_checked(int control, int checked);
void wirecube_control_tab_stop(int control, int stop);
void wirecube_control_present(int control, const std::uint8_t* rgba, int width, int height);

int wirecube_timer_new(int target, int intervalMs);
void wirecube_timer_delete(int handle);
void wirecube_drop_events(int target);
int wirecube_next_event(int modal, int* kind, int* target, int* arg);

int wirecube_colour_dialog_open(std::uint32_t color, const std::uint32_t* custom);
int wirecube_error_box_open(const char* caption, const char* text);
int wirecube_dialog_result(int dialog, std::uint32_t* color, std::uint32_t* custom);
void wirecube_dialog_close(int dialog);

std::uint32_t wirecube_system_color(int index);
int wirecube_text_height(const char* name, int height);
void wirecube_program_name(char* buffer, int size);
void wirecube_program_ended(int status);
void wirecube_report_fatal(const char* text);
}

// Pixels as the page's canvases take them: RGBA bytes, from 0xFFRRGGBB.
void RgbaFromPixels(const std::uint32_t* pixels, std::size_t count, std::uint8_t* rgba);
