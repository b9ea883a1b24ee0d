// wirecube-frames and the files a user names: names in any script, read,
// written and quoted as typed, through the system's own command line; and
// an output that would overwrite the script or the other output refused
// before anything runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "frames_system.h"
#include "run_frames.h"
#include "test_folder.h"
#include "tools/GifFile.h"
#include "tools/Quoting.h"

namespace {

namespace fs = std::filesystem;

bool IsPng(const std::string& file) { return ReadFile(file).rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

TEST(FramesFileNames, CyrillicAndEmojiNamesAreReadAndWritten) {
  const TTestFolder folder;
  WriteFile(folder / "сценарий.txt", "axis Z; start; tick");
  TProcessRun run = RunFramesProgram({"--script-file", "сценарий.txt", "--png", "кубик.png"}, Utf8(folder.Path()));
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_TRUE(IsPng(folder / "кубик.png"));

  run = RunFramesProgram({"--script", "start; tick", "--png", "😀.png"}, Utf8(folder.Path()));
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_TRUE(IsPng(folder / "😀.png"));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"кубик.png", "сценарий.txt", "😀.png"}));
}

// As UTF-8 bytes, here where standard error is not a console.
TEST(FramesFileNames, ArgumentsAndNamesAreQuotedAsTyped) {
  const TTestFolder folder;
  TProcessRun run = RunFramesProgram({"--script", "axis Ж"}, Utf8(folder.Path()));
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, "wirecube-frames: action 1 (\"axis Ж\"): expected X, Y, Z, ZYX or 0 to 3\n");

  run = RunFramesProgram({"--script-file", "нет.txt"}, Utf8(folder.Path()));
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, "wirecube-frames: cannot read script file \"нет.txt\": No such file or directory\n");
}

// The arguments, given the test's folder, and the mistake they make.
struct TOverlap {
  const char* Name;
  bool NeedsGif;
  // Makes what the case needs in the folder; false if this system cannot.
  std::function<bool(const TTestFolder&)> Prepare;
  std::function<std::vector<std::string>(const TTestFolder&)> Arguments;
  std::function<std::string(const TTestFolder&)> Says;
};

void PrintTo(const TOverlap& o, std::ostream* os) { *os << o.Name; }

class FramesOverlappingFiles : public ::testing::TestWithParam<TOverlap> {};

TEST_P(FramesOverlappingFiles, AreRefusedBeforeAnythingRuns) {
  const TOverlap& overlap = GetParam();
  if (overlap.NeedsGif && !CanWriteGif()) GTEST_SKIP() << "this build writes no GIF files";
  const TTestFolder folder;
  WriteFile(folder / "s.txt", "start; tick");
  if (!overlap.Prepare(folder)) GTEST_SKIP() << "this system cannot make the links the case needs here";
  const std::vector<std::string> before = folder.Names();

  const TFramesRun run = RunFrames(overlap.Arguments(folder));
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, "wirecube-frames: " + overlap.Says(folder) + "\n");
  EXPECT_TRUE(run.Out.empty()) << "something played";
  EXPECT_TRUE(ReadFile(folder / "s.txt") == "start; tick") << "the script was overwritten";
  EXPECT_EQ(folder.Names(), before);
}

bool Nothing(const TTestFolder&) { return true; }

bool Linked(const fs::path& target, const fs::path& link) {
  std::error_code made;
  fs::create_symlink(target, link, made);
  return !made;
}

INSTANTIATE_TEST_SUITE_P(
    FramesFileNames, FramesOverlappingFiles,
    ::testing::Values(
        TOverlap{"PictureOverTheScript", false, Nothing,
                 [](const TTestFolder& f) { return std::vector<std::string>{"--script-file", f / "s.txt", "--png", f / "s.txt"}; },
                 [](const TTestFolder& f) { return "--png " + Quoted(f / "s.txt") + " names the script file"; }},
        TOverlap{"AnimationOverTheScript", true, Nothing,
                 [](const TTestFolder& f) { return std::vector<std::string>{"--script-file", f / "s.txt", "--gif", f / "s.txt"}; },
                 [](const TTestFolder& f) { return "--gif " + Quoted(f / "s.txt") + " names the script file"; }},
        TOverlap{"ScriptSpelledAnotherWay", false,
                 [](const TTestFolder& f) { return fs::create_directory(f.Path() / "sub"); },
                 [](const TTestFolder& f) {
                   return std::vector<std::string>{"--script-file", f / "s.txt", "--png", f / "sub/../s.txt"};
                 },
                 [](const TTestFolder& f) { return "--png " + Quoted(f / "sub/../s.txt") + " names the script file"; }},
        TOverlap{"ScriptThroughASymbolicLink", false,
                 [](const TTestFolder& f) { return Linked("s.txt", f.Path() / "link.png"); },
                 [](const TTestFolder& f) { return std::vector<std::string>{"--script-file", f / "s.txt", "--png", f / "link.png"}; },
                 [](const TTestFolder& f) { return "--png " + Quoted(f / "link.png") + " names the script file"; }},
        TOverlap{"ScriptThroughAHardLink", false,
                 [](const TTestFolder& f) {
                   std::error_code made;
                   fs::create_hard_link(f.Path() / "s.txt", f.Path() / "hard.png", made);
                   return !made;
                 },
                 [](const TTestFolder& f) { return std::vector<std::string>{"--script-file", f / "s.txt", "--png", f / "hard.png"}; },
                 [](const TTestFolder& f) { return "--png " + Quoted(f / "hard.png") + " names the script file"; }},
        TOverlap{"PictureAndAnimationInOneNewFile", true, Nothing,
                 [](const TTestFolder& f) { return std::vector<std::string>{"--script", "start", "--png", f / "same", "--gif", f / "same"}; },
                 [](const TTestFolder& f) {
                   return "--png " + Quoted(f / "same") + " and --gif " + Quoted(f / "same") + " name the same file";
                 }},
        // The link leads to a file not made yet: both would land in it.
        TOverlap{"AnimationThroughALinkToThePicture", true,
                 [](const TTestFolder& f) { return Linked("cube.png", f.Path() / "cube.gif"); },
                 [](const TTestFolder& f) {
                   return std::vector<std::string>{"--script", "start", "--png", f / "cube.png", "--gif", f / "cube.gif"};
                 },
                 [](const TTestFolder& f) {
                   return "--png " + Quoted(f / "cube.png") + " and --gif " + Quoted(f / "cube.gif") + " name the same file";
                 }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
