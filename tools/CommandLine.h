// The frame driver's command line: its options, reading the script and the
// help text.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TFramesOptions {
  enum class TSource { StandardInput, Text, File };
  TSource Source = TSource::StandardInput;
  std::string Script;  // the text for Text, the file name for File
  bool Vertices = false;
  std::string PngFile;  // empty: no picture
  std::string GifFile;  // empty: no animation
  // List where the controls lie instead (LayoutListing.h), for a display
  // whose text is TextHeight pixels high; empty: as the window was designed.
  // Room: the most client area, width and height, that the work area leaves
  // once the frame is taken off; empty: no bound.
  bool Layout = false;
  std::optional<int> TextHeight;
  std::optional<std::pair<int, int>> Room;
  bool Help = false;
  bool Version = false;
};

struct TCommandLine {
  TFramesOptions Options;
  std::optional<std::string> Error;  // one line, without the program's name
};

// The arguments after the program's name.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The largest script read.
constexpr size_t kMaxScriptBytes = size_t{16} << 20;

// The script's text from wherever the options say (in: standard input), or
// an error message.
bool ReadScript(const TFramesOptions& options, std::FILE* in, std::string& text, std::string& error);

// An output that would overwrite the script file, the file standard input
// (in) reads the script from, the file standard output (out) writes the
// trace to, or the other output (the same file, through a link or spelled
// another way), said as a mistake in the command line; nothing if there is
// none.
std::optional<std::string> OverlappingFiles(const TFramesOptions& options, std::FILE* in, std::FILE* out);

std::string FramesHelpText();
// "wirecube-frames VERSION" and a line end.
std::string FramesVersionText();
