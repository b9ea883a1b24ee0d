// wirecube-frames: the command line, the script, and playing it.
#include "tools/FramesMain.h"

#include <exception>

#include "platform/core/Application.h"
#include "tools/CommandLine.h"
#include "tools/FramePlayer.h"
#include "tools/FrameScript.h"

namespace {

int Fail(std::FILE* err, const std::string& message, int status) {
  std::fprintf(err, "wirecube-frames: %s\n", message.c_str());
  return status;
}

}  // namespace

int FramesMain(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err) {
  const TCommandLine commandLine = ParseCommandLine(arguments);
  if (commandLine.Error) return Fail(err, *commandLine.Error, 2);
  const TFramesOptions& options = commandLine.Options;
  if (options.Help) {
    std::fputs(FramesHelpText(), out);
    return 0;
  }

  std::string text;
  std::string error;
  if (!ReadScript(options, in, text, error)) return Fail(err, error, 2);
  const TScript script = ParseScript(text);
  if (script.Error) return Fail(err, script.Error->Describe(), 2);

  try {
    TApplicationScope platform;
    return PlayScript(script.Actions, {options.Vertices, options.PngFile}, out, err);
  } catch (const std::exception& exception) {
    // The window's description is built in, so this is a fault of the build.
    return Fail(err, std::string("internal error: ") + exception.what(), 1);
  }
}
