// The frame driver's --layout: where the main window puts each control.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

struct TFramesOptions;

// Sets height to N of --text-height N; or says why text is not one.
std::optional<std::string> ReadTextHeight(const std::string& text, std::optional<int>& height);

// Sets room to W, H of --room WxH; or says why text is not that.
std::optional<std::string> ReadRoom(const std::string& text, std::optional<std::pair<int, int>>& room);

// A mistake in how --layout and --text-height go with the other options,
// said as a command-line error; nothing if there is none.
std::optional<std::string> LayoutOptionsMistake(const TFramesOptions& options);

// Creates the main window as the program does, on a headless display whose
// text is options.TextHeight pixels high (empty: as on the display it was
// designed for) and whose work area leaves options.Room for the client area
// (empty: no bound), and writes to out one line a control, "NAME LEFT TOP
// WIDTH HEIGHT" in client-area pixels (see --help). Returns the exit
// status: 0, or 1 when out cannot be written, said on err.
int WriteLayout(const TFramesOptions& options, std::FILE* out, std::FILE* err);
