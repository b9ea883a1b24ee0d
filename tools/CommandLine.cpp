// The frame driver's options, script input and help.
#include "tools/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "tools/FileNames.h"
#include "tools/GifFile.h"
#include "tools/LayoutListing.h"
#include "tools/Quoting.h"

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  TCommandLine result;
  TFramesOptions& options = result.Options;
  bool sawScript = false;
  bool sawPng = false;
  bool sawGif = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.Help = true;
      return result;
    }
    if (argument == "--version") {
      options.Version = true;
      return result;
    }
    if (argument == "--vertices") {
      options.Vertices = true;
      continue;
    }
    if (argument == "--layout") {
      options.Layout = true;
      continue;
    }
    // Options with a value take it as the next argument or after '='.
    std::string name = argument;
    std::optional<std::string> value;
    if (const size_t equals = argument.find('='); argument.rfind("--", 0) == 0 && equals != std::string::npos) {
      name = argument.substr(0, equals);
      value = argument.substr(equals + 1);
    }
    if (name != "--script" && name != "--script-file" && name != "--png" && name != "--gif" &&
        name != "--text-height" && name != "--room") {
      if (argument.rfind("-", 0) == 0 && argument.size() > 1) {
        result.Error = "unknown option " + Quoted(argument) + "; see --help";
      } else {
        result.Error = "unexpected argument " + Quoted(argument) +
                       "; the script goes in --script, --script-file or standard input";
      }
      return result;
    }
    if (!value) {
      if (i + 1 == arguments.size()) {
        result.Error = "option " + name + " needs a value";
        return result;
      }
      value = arguments[++i];
    }
    if (name == "--text-height") {
      result.Error = ReadTextHeight(*value, options.TextHeight);
      if (result.Error) return result;
      continue;
    }
    if (name == "--room") {
      result.Error = ReadRoom(*value, options.Room);
      if (result.Error) return result;
      continue;
    }
    if (name == "--png" || name == "--gif") {
      bool& seen = name == "--png" ? sawPng : sawGif;
      if (seen || value->empty()) {
        result.Error = "option " + name + (seen ? " given more than once" : " needs a file name");
        return result;
      }
      if (name == "--gif" && !CanWriteGif()) {
        result.Error = "option --gif: this build cannot write GIF files";
        return result;
      }
      seen = true;
      (name == "--png" ? options.PngFile : options.GifFile) = *value;
      continue;
    }
    if (sawScript) {
      result.Error = "give only one --script or --script-file";
      return result;
    }
    sawScript = true;
    options.Source = name == "--script" ? TFramesOptions::TSource::Text : TFramesOptions::TSource::File;
    options.Script = *value;
  }
  result.Error = LayoutOptionsMistake(options);
  return result;
}

namespace {

// Through stdio rather than streams: a read error (a folder given for a
// file, say) is then a result with an errno, not an exception. Reading stops
// just past the largest script, so an endless input ends too.
bool ReadAll(std::FILE* file, std::string& text) {
  char block[1 << 14];
  size_t got = 0;
  while (text.size() <= kMaxScriptBytes && (got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  return !std::ferror(file);
}

bool TooLarge(const std::string& text, std::string& error) {
  if (text.size() <= kMaxScriptBytes) return false;
  error = "the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
  return true;
}

}  // namespace

bool ReadScript(const TFramesOptions& options, std::FILE* in, std::string& text, std::string& error) {
  text.clear();
  switch (options.Source) {
    case TFramesOptions::TSource::Text:
      text = options.Script;
      return true;
    case TFramesOptions::TSource::StandardInput:
      if (!ReadAll(in, text)) {
        error = std::string("cannot read the script from standard input: ") + std::strerror(errno);
        return false;
      }
      return !TooLarge(text, error);
    case TFramesOptions::TSource::File: {
      // Said the same on every system: some report a folder as unreadable.
      const std::filesystem::path path = PathFromUtf8(options.Script);
      std::error_code ignored;
      if (std::filesystem::is_directory(path, ignored)) {
        error = "cannot read script file " + Quoted(options.Script) + ": it is a directory";
        return false;
      }
      std::FILE* file = OpenForReading(path);
      const bool read = file != nullptr && ReadAll(file, text);
      if (!read) error = "cannot read script file " + Quoted(options.Script) + ": " + std::strerror(errno);
      if (file != nullptr) std::fclose(file);
      return read && !TooLarge(text, error);
    }
  }
  return false;
}

std::optional<std::string> OverlappingFiles(const TFramesOptions& options, std::FILE* in, std::FILE* out) {
  const auto same = [](const std::string& one, const std::string& other) {
    return SameFile(PathFromUtf8(one), PathFromUtf8(other));
  };
  for (const auto& [option, file] : {std::pair{"--png", &options.PngFile}, std::pair{"--gif", &options.GifFile}}) {
    if (file->empty()) continue;
    if (options.Source == TFramesOptions::TSource::File && same(*file, options.Script)) {
      return std::string(option) + " " + Quoted(*file) + " names the script file";
    }
    if (options.Source == TFramesOptions::TSource::StandardInput && StreamOnFile(in, PathFromUtf8(*file))) {
      return std::string(option) + " " + Quoted(*file) + " is the script file on standard input";
    }
    // Replaced, it would take the trace written to it along; a name for
    // standard output itself (/dev/stdout) is written after the trace.
    if (StreamOnFile(out, PathFromUtf8(*file)) && !NamesOwnStream(PathFromUtf8(*file))) {
      return std::string(option) + " " + Quoted(*file) + " is the file standard output writes the trace to";
    }
  }
  if (!options.PngFile.empty() && !options.GifFile.empty() && same(options.PngFile, options.GifFile)) {
    return "--png " + Quoted(options.PngFile) + " and --gif " + Quoted(options.GifFile) + " name the same file";
  }
  return std::nullopt;
}

std::string FramesVersionText() { return std::string("wirecube-frames ") + WIRECUBE_VERSION + "\n"; }

std::string FramesHelpText() {
  // Said only where it applies: a build without a GIF library refuses --gif.
  const char* gifNote = CanWriteGif() ? "" : "                      This build cannot write GIF files.\n";
  return std::string(R"(Usage: wirecube-frames [--script TEXT | --script-file FILE] [OPTION]...
  or:  wirecube-frames --layout [--text-height N] [--room WxH]

Runs wirecube's main window without a screen, plays a script of user actions
on its controls and writes every frame the window draws, one record a line.

Options:
  --script TEXT       the script itself
  --script-file FILE  read the script from FILE
                      (with neither, the script is read from standard input)
  --vertices          after each frame, also write the scene's vertices
  --png FILE          after the script, write the drawing area's picture to
                      FILE as an 8-bit RGB PNG (457 x 545; the control panel,
                      which lies over the drawing, is not part of it). Before
                      any frame the image shows nothing yet, so the picture is
                      the window's background, the system button-face colour.
  --gif FILE          write the frames the script draws to FILE as an
                      animated GIF of the same picture, 100 ms a frame,
                      looping forever (with no frame drawn, the one picture
                      --png would write).
)") + gifNote + R"(                      An existing FILE is replaced only by a complete new
                      file, which keeps its mode; a failure or Ctrl+C leaves
                      the old one and nothing beside it. A link is followed,
                      a file you may not write is refused. Anything but a
                      regular file (a device, a pipe) is written as it is,
                      standard output's name (/dev/stdout) after the frames.
                      Neither FILE may be the script file, the file standard
                      output is redirected to, or the other FILE.
  --layout            write where the window puts each control instead,
                      and play no script (see Layout below)
  --text-height N     with --layout: on a display whose text is N pixels
                      high (1 to 1000), not 13 as on the display the
                      window was designed for
  --room WxH          with --layout: on a work area that leaves at most
                      W x H pixels (1 to 100000 each) for the client area
                      once the window's frame is taken off; the layout
                      grows no further than fits there (no bound without)
  --version           print the version
  -h, --help          show this help

Script: actions separated by newlines or ';'; blank actions are ignored and
'#' starts a comment that runs to the end of the line. At most 16 MiB.
  start               press "Поехали!!!": build the scene, start the timer
  tick [N]            let N timer periods (100 ms each) pass, default 1, at
                      most 864000 (a day); a frame is drawn at each one
                      while the timer runs
  axis X|Y|Z|ZYX      choose that axis in the radio group (or 0, 1, 2, 3)
  plus, minus         press "+" or "-"; a disabled button ignores the press
  background RRGGBB   press "Фона" and choose the colour RRGGBB (hex, red
                      first) in the dialog; "background cancel" cancels it
  cube RRGGBB         the same with "Кубика", the colour of the lines
Every action goes through the real control, as a user's click would. The
whole script is checked before any of it runs.

Output, for every frame drawn (colours as rrggbb, red first):
  frame N                           frames counted from 1
  fill LEFT TOP RIGHT BOTTOM COLOR  the background; right and bottom exclusive
  pen COLOR                         the line colour from here on
  move X Y                          start of a line, in image pixels
  line X Y                          a line to X Y, its end pixel left out
and with --vertices, then, for the cube (F = 0) and the 20 glyphs of the
message (F = 1 to 20), one line per vertex I of the figure:
  vert F I X Y Z W                  each value as C's %.9g of the 32-bit float
Errors the program shows while the script runs are written to standard
error as "wirecube-frames: error shown: TEXT".

Layout, with --layout: one line a control, the window's client area
first, then its controls in the order the window makes them, each radio
item after its group:
  NAME LEFT TOP WIDTH HEIGHT        in pixels of the client area, every
                                    parent's offset added
NAME is Form1 for the client area, the control's name (Image1, Panel1,
Button2, RadioGroup1, ...) or GROUP.Items[I] for item I of radio group
GROUP, counted from 0. The window grows its designed layout by the
display's text height over 13, each value rounded to the nearest pixel:
by 16/13 where text is 16 pixels high (at 120 dots per inch, say); but
where the room is smaller than that layout, only by the largest ratio that
fits it, width or height: by 740/545 in --room 1014x740. At twice the
designed density the window is the designed one doubled, as here with
--text-height 26.

Exit status: 0 done, 1 internal error or output that could not be written
(the run stops there), 2 a mistake in the command line or the script
(nothing is written then).

Examples:
  wirecube-frames --script "axis Z; start; tick 10" --png cube.png
  wirecube-frames --layout --text-height 16
  wirecube-frames --layout --text-height 20 --room 1014x740
)";
}
