// wirecube-frames and the files a user names: names in any script, read,
// written and quoted as typed, through the system's own command line; and
// an output that would overwrite the script or the other output refused
// before anything runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "frames_system.h"
#include "run_frames.h"
#include "test_folder.h"
#include "tools/FileNames.h"
#include "tools/GifFile.h"
#include "tools/Quoting.h"

namespace {

namespace fs = std::filesystem;

TEST(FramesFileNames, CyrillicAndEmojiNamesAreReadAndWritten) {
  if (const char* why = WhyNoProcesses()) GTEST_SKIP() << why;
  const TTestFolder folder;
  WriteFile(folder / "сценарий.txt", "axis Z; start; tick");
  TProcessRun run = RunFramesProgram({"--script-file", "сценарий.txt", "--png", "кубик.png"}, folder.Name());
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_TRUE(IsPng(folder / "кубик.png"));

  run = RunFramesProgram({"--script", "start; tick", "--png", "😀.png"}, folder.Name());
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_TRUE(IsPng(folder / "😀.png"));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"кубик.png", "сценарий.txt", "😀.png"}));
}

// As UTF-8 bytes, here where standard error is not a console.
TEST(FramesFileNames, ArgumentsAndNamesAreQuotedAsTyped) {
  if (const char* why = WhyNoProcesses()) GTEST_SKIP() << why;
  const TTestFolder folder;
  TProcessRun run = RunFramesProgram({"--script", "axis Ж"}, folder.Name());
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, "wirecube-frames: action 1 (\"axis Ж\"): expected X, Y, Z, ZYX or 0 to 3\n");

  run = RunFramesProgram({"--script-file", "нет.txt"}, folder.Name());
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, "wirecube-frames: cannot read script file \"нет.txt\": No such file or directory\n");
}

// What a case makes in the folder besides the script s.txt.
enum class TMade { Nothing, SubFolder, SymbolicLink, HardLink };

// Names written "@name" stand for that file in the test's folder: as an
// argument, its full name; in the message, that name quoted.
struct TOverlap {
  const char* Name;
  bool NeedsGif;
  TMade Made;
  const char* Link;    // SymbolicLink: link -> target; HardLink: a second name of s.txt
  const char* Target;
  std::vector<std::string> Arguments;
  std::string Says;
};

void PrintTo(const TOverlap& o, std::ostream* os) { *os << o.Name; }

std::string InFolder(const TTestFolder& folder, std::string text, bool quoted) {
  for (size_t at; (at = text.find('@')) != std::string::npos;) {
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string file = folder / text.substr(at + 1, end - at - 1);
    text.replace(at, end - at, quoted ? Quoted(file) : file);
  }
  return text;
}

bool Make(const TTestFolder& folder, const TOverlap& overlap) {
  std::error_code made;
  switch (overlap.Made) {
    case TMade::Nothing: break;
    case TMade::SubFolder: fs::create_directory(folder.Path() / "sub", made); break;
    case TMade::SymbolicLink: fs::create_symlink(overlap.Target, folder.Path() / overlap.Link, made); break;
    case TMade::HardLink: fs::create_hard_link(folder.Path() / "s.txt", folder.Path() / overlap.Link, made); break;
  }
  return !made;
}

class FramesOverlappingFiles : public ::testing::TestWithParam<TOverlap> {};

TEST_P(FramesOverlappingFiles, AreRefusedBeforeAnythingRuns) {
  const TOverlap& overlap = GetParam();
  if (overlap.NeedsGif && !CanWriteGif()) GTEST_SKIP() << "this build writes no GIF files";
  const TTestFolder folder;
  WriteFile(folder / "s.txt", "start; tick");
  if (!Make(folder, overlap)) GTEST_SKIP() << "this system cannot make the links the case needs here";
  const std::vector<std::string> before = folder.Names();
  std::vector<std::string> arguments;
  for (const std::string& argument : overlap.Arguments) arguments.push_back(InFolder(folder, argument, false));

  const TFramesRun run = RunFrames(arguments);
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, "wirecube-frames: " + InFolder(folder, overlap.Says, true) + "\n");
  EXPECT_TRUE(run.Out.empty()) << "something played";
  EXPECT_TRUE(ReadFile(folder / "s.txt") == "start; tick") << "the script was overwritten";
  EXPECT_EQ(folder.Names(), before);
}

INSTANTIATE_TEST_SUITE_P(
    FramesFileNames, FramesOverlappingFiles,
    ::testing::Values(
        TOverlap{"PictureOverTheScript", false, TMade::Nothing, "", "",
                 {"--script-file", "@s.txt", "--png", "@s.txt"}, "--png @s.txt names the script file"},
        TOverlap{"AnimationOverTheScript", true, TMade::Nothing, "", "",
                 {"--script-file", "@s.txt", "--gif", "@s.txt"}, "--gif @s.txt names the script file"},
        TOverlap{"ScriptSpelledAnotherWay", false, TMade::SubFolder, "", "",
                 {"--script-file", "@s.txt", "--png", "@sub/../s.txt"}, "--png @sub/../s.txt names the script file"},
        TOverlap{"ScriptThroughASymbolicLink", false, TMade::SymbolicLink, "link.png", "s.txt",
                 {"--script-file", "@s.txt", "--png", "@link.png"}, "--png @link.png names the script file"},
        TOverlap{"ScriptThroughAHardLink", false, TMade::HardLink, "hard.png", "",
                 {"--script-file", "@s.txt", "--png", "@hard.png"}, "--png @hard.png names the script file"},
        TOverlap{"PictureAndAnimationInOneNewFile", true, TMade::Nothing, "", "",
                 {"--script", "start", "--png", "@same", "--gif", "@same"},
                 "--png @same and --gif @same name the same file"},
        // The link leads to a file not made yet: both would land in it.
        TOverlap{"AnimationThroughALinkToThePicture", true, TMade::SymbolicLink, "cube.gif", "cube.png",
                 {"--script", "start", "--png", "@cube.png", "--gif", "@cube.gif"},
                 "--png @cube.png and --gif @cube.gif name the same file"}),
    [](const auto& info) { return std::string(info.param.Name); });

// "wirecube-frames --png s.txt < s.txt": the script comes from standard
// input, so only the open stream can tell.
TEST(FramesFileNames, AnOutputOverTheScriptOnStandardInputIsRefused) {
  const TTestFolder folder;
  WriteFile(folder / "s.txt", "start; tick");
  WriteFile(folder / "other.txt", "start; tick");
  std::vector<const char*> options{"--png"};
  if (CanWriteGif()) options.push_back("--gif");
  for (const char* option : options) {
    SCOPED_TRACE(option);
    std::FILE* in = OpenForReading(PathFromUtf8(folder / "s.txt"));
    ASSERT_NE(in, nullptr);
    const TFramesRun run = RunFramesReading(in, {option, folder / "s.txt"});
    std::fclose(in);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err, "wirecube-frames: " + std::string(option) + " " + Quoted(folder / "s.txt") +
                           " is the script file on standard input\n");
    EXPECT_TRUE(run.Out.empty()) << "something played";
    EXPECT_TRUE(ReadFile(folder / "s.txt") == "start; tick") << "the script was overwritten";
  }
}

// Files that only look alike, each played and written as asked: names of
// files not made yet in one folder, and standard input where the script is
// not read from it.
struct TDistinct {
  const char* Name;
  bool NeedsGif;
  std::vector<std::string> Arguments;
  const char* StandardInput;  // the file of the folder it reads
  std::vector<std::string> Written;
};

void PrintTo(const TDistinct& d, std::ostream* os) { *os << d.Name; }

class FramesDistinctFiles : public ::testing::TestWithParam<TDistinct> {};

TEST_P(FramesDistinctFiles, ArePlayedAndEachWritten) {
  const TDistinct& distinct = GetParam();
  if (distinct.NeedsGif && !CanWriteGif()) GTEST_SKIP() << "this build writes no GIF files";
  const TTestFolder folder;
  WriteFile(folder / "s.txt", "start; tick");
  WriteFile(folder / "other.txt", "start; tick");
  std::vector<std::string> arguments;
  for (const std::string& argument : distinct.Arguments) arguments.push_back(InFolder(folder, argument, false));
  std::FILE* in = OpenForReading(PathFromUtf8(folder / distinct.StandardInput));
  ASSERT_NE(in, nullptr);
  const TFramesRun run = RunFramesReading(in, arguments);
  std::fclose(in);
  EXPECT_FALSE(run.Out.empty()) << "nothing played: " << run.Err;
  // Windows replaces no file that is open, as standard input holds it.
  const auto& written = distinct.Written;
  if (!ReplacesOpenFiles() && std::find(written.begin(), written.end(), distinct.StandardInput) != written.end()) {
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err.rfind("wirecube-frames: cannot write ", 0), 0u) << run.Err;
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
    return;
  }
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  for (const std::string& file : written) {
    const std::string bytes = ReadFile(folder / file);
    EXPECT_TRUE(bytes.rfind("\x89PNG", 0) == 0 || bytes.rfind("GIF89a", 0) == 0) << file << " was not written";
  }
}

INSTANTIATE_TEST_SUITE_P(
    FramesFileNames, FramesDistinctFiles,
    ::testing::Values(
        TDistinct{"PictureAndAnimationAsTwoNewFiles", true,
                  {"--script", "start; tick", "--png", "@a.png", "--gif", "@a.gif"}, "s.txt", {"a.png", "a.gif"}},
        TDistinct{"AnotherFileOnStandardInput", false, {"--png", "@s.txt"}, "other.txt", {"s.txt"}},
        TDistinct{"ScriptAsTextWhileStandardInputReadsTheOutput", false, {"--script", "start; tick", "--png", "@s.txt"},
                  "s.txt", {"s.txt"}},
        TDistinct{"ScriptFileWhileStandardInputReadsTheOutput", false,
                  {"--script-file", "@other.txt", "--png", "@s.txt"}, "s.txt", {"s.txt"}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
