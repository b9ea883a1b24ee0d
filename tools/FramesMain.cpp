// wirecube-frames: the command line, the script, and playing it.
#include "tools/FramesMain.h"

#include <exception>
#include <new>
#include <optional>

#include "platform/core/Application.h"
#include "tools/CommandLine.h"
#include "tools/FramePlayer.h"
#include "tools/FrameScript.h"
#include "tools/LayoutListing.h"
#include "tools/System.h"

namespace {

int Fail(std::FILE* err, const std::string& message, int status) {
  WriteText(err, "wirecube-frames: " + message + "\n");
  return status;
}

int Run(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err) {
  const TCommandLine commandLine = ParseCommandLine(arguments);
  if (commandLine.Error) return Fail(err, *commandLine.Error, 2);
  const TFramesOptions& options = commandLine.Options;
  if (options.Help || options.Version) {
    if (!WriteText(out, options.Help ? FramesHelpText() : FramesVersionText())) {
      return Fail(err, std::string("cannot write the ") + (options.Help ? "help" : "version") +
                           " to standard output: " + WriteFailure(), 1);
    }
    return 0;
  }
  if (options.Layout) {
    TApplicationScope platform;
    return WriteLayout(options, out, err);
  }
  // Before anything runs: the user's own files are never overwritten by
  // surprise.
  if (const std::optional<std::string> overlap = OverlappingFiles(options, in, out)) return Fail(err, *overlap, 2);

  std::string text;
  std::string error;
  if (!ReadScript(options, in, text, error)) return Fail(err, error, 2);
  // The whole script is checked before any of it plays.
  if (const std::optional<TScriptError> mistake = ForEachAction(text, nullptr)) return Fail(err, mistake->Describe(), 2);

  TApplicationScope platform;
  return PlayScript(text, {options.Vertices, options.PngFile, options.GifFile}, out, err);
}

}  // namespace

int FramesMain(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err) {
  try {
    return Run(arguments, in, out, err);
  } catch (const std::bad_alloc&) {
    return Fail(err, "out of memory", 1);
  } catch (const std::exception& exception) {
    // The window's description is built in, so this is a fault of the build.
    return Fail(err, std::string("internal error: ") + exception.what(), 1);
  }
}
