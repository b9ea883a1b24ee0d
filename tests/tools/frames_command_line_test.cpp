// wirecube-frames' command line: where the script comes from, the help, and bad input refused with status 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "run_frames.h"

namespace {

TEST(FramesCommandLine, ScriptFromOptionFileOrStandardInputPlaysAlike) {
  const std::string script = "axis Z\nstart   # go\ntick 2\n";
  const TFramesRun fromOption = RunFrames({"--script", script});
  ASSERT_EQ(fromOption.Status, 0);
  ASSERT_NE(fromOption.Out, "");

  const std::string file = TempFileName(".script");
  std::ofstream(file) << script;
  const TFramesRun fromFile = RunFrames({"--script-file", file});
  std::remove(file.c_str());
  const TFramesRun fromInput = RunFrames({}, script);
  const TFramesRun withEquals = RunFrames({"--script=" + script});

  for (const TFramesRun* run : {&fromFile, &fromInput, &withEquals}) {
    EXPECT_EQ(run->Status, 0);
    EXPECT_EQ(run->Err, "");
    EXPECT_EQ(run->Out, fromOption.Out);
  }
}

TEST(FramesCommandLine, HelpExplainsTheScriptAndTheRecords) {
  const TFramesRun run = RunFrames({"--script", "start", "--help"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out.rfind("Usage: wirecube-frames", 0), 0u);
  for (const char* topic :
       {"tick [N]", "background RRGGBB", "fill LEFT TOP RIGHT BOTTOM", "vert F I", "--png FILE", "--gif FILE", "--version",
        "keeps its mode", "A link is followed", "you may not write is refused", "a failure or Ctrl+C leaves",
        "written as it is", "(/dev/stdout) after the frames",
        "output is redirected to, or the other FILE", "--layout [--text-height N] [--room WxH]", "NAME LEFT TOP WIDTH HEIGHT",
        "GROUP.Items[I]"}) {
    EXPECT_NE(run.Out.find(topic), std::string::npos) << topic;
  }
}

// The version is the project's, set once in the build.
TEST(FramesCommandLine, VersionIsTheProjects) {
  const TFramesRun run = RunFrames({"--version"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out, "wirecube-frames " WIRECUBE_VERSION "\n");
}

struct BadInputCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* input;
  const char* error;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }

class FramesBadInput : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(FramesBadInput, IsRefusedWithOneLineAndNothingPlayed) {
  const TFramesRun run = RunFrames(GetParam().arguments, GetParam().input);
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, std::string("wirecube-frames: ") + GetParam().error + "\n");
  EXPECT_EQ(run.Out, "");
}

INSTANTIATE_TEST_SUITE_P(
    FramesCommandLine, FramesBadInput,
    ::testing::Values(
        // The frames before the mistake are not drawn: the script is checked whole first.
        BadInputCase{"MistakeAfterFrames", {"--script", "start; tick; axis W"}, "",
                     "action 3 (\"axis W\"): expected X, Y, Z, ZYX or 0 to 3"},
        BadInputCase{"MistakeOnStandardInput", {}, "start\ntick 2\n\ntick 0\n",
                     "action 3 (\"tick 0\"): expected a whole number of timer periods from 1 to 864000 (a day)"},
        BadInputCase{"MissingScriptFile", {"--script-file", "/nonexistent/wirecube.script"}, "",
                     "cannot read script file \"/nonexistent/wirecube.script\": No such file or directory"},
        BadInputCase{"ScriptFileIsAFolder", {"--script-file", "/"}, "",
                     "cannot read script file \"/\": it is a directory"},
        BadInputCase{"UnknownOption", {"--speed", "3"}, "", "unknown option \"--speed\"; see --help"},
        BadInputCase{"OptionWithoutValue", {"--script", "start", "--png"}, "", "option --png needs a value"},
        BadInputCase{"EmptyFileName", {"--script", "start", "--gif="}, "", "option --gif needs a file name"},
        BadInputCase{"TwoPictures", {"--png", "a.png", "--png", "b.png"}, "", "option --png given more than once"},
        BadInputCase{"TwoScripts", {"--script", "start", "--script-file", "other"}, "",
                     "give only one --script or --script-file"},
        BadInputCase{"ActionAsArgument", {"start"}, "",
                     "unexpected argument \"start\"; the script goes in --script, --script-file or standard input"},
        BadInputCase{"TextHeightWithoutLayout", {"--script", "start", "--text-height", "16"}, "",
                     "option --text-height goes with --layout"},
        BadInputCase{"LayoutWithAScript", {"--layout", "--script", "start"}, "",
                     "--layout plays no script: it takes no --script, --script-file, --vertices, --png or --gif"},
        BadInputCase{"LayoutWithAPicture", {"--layout", "--png", "a.png"}, "",
                     "--layout plays no script: it takes no --script, --script-file, --vertices, --png or --gif"},
        BadInputCase{"NoTextHeight", {"--layout", "--text-height", "0"}, "",
                     "option --text-height needs a whole number of pixels from 1 to 1000"},
        BadInputCase{"TextHeightNotANumber", {"--layout", "--text-height", "16px"}, "",
                     "option --text-height needs a whole number of pixels from 1 to 1000"},
        BadInputCase{"RoomWithoutLayout", {"--script", "start", "--room", "800x600"}, "",
                     "option --room goes with --layout"},
        BadInputCase{"RoomWithoutHeight", {"--layout", "--room", "800"}, "",
                     "option --room needs WxH, each a whole number of pixels from 1 to 100000"},
        BadInputCase{"RoomOfNothing", {"--layout", "--room", "800x0"}, "",
                     "option --room needs WxH, each a whole number of pixels from 1 to 100000"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
