// wirecube-frames: plays a script of user actions on wirecube's main window
// without a screen and writes every frame it draws; see --help.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "tools/CommandLine.h"
#include "tools/FramePlayer.h"
#include "tools/FrameScript.h"

namespace {

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "wirecube-frames: %s\n", message.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const TCommandLine commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (commandLine.Error) return Fail(*commandLine.Error, 2);
  const TFramesOptions& options = commandLine.Options;
  if (options.Help) {
    std::fputs(FramesHelpText(), stdout);
    return 0;
  }

  std::string text;
  std::string error;
  if (!ReadScript(options, text, error)) return Fail(error, 2);
  const TScript script = ParseScript(text);
  if (script.Error) return Fail(script.Error->Describe(), 2);

  try {
    TApplicationScope platform;
    return PlayScript(script.Actions, {options.Vertices, options.PngFile}, stdout, stderr);
  } catch (const std::exception& exception) {
    // The window's description is built in, so this is a fault of the build.
    return Fail(std::string("internal error: ") + exception.what(), 1);
  }
}
