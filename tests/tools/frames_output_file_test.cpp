// The files --png and --gif name: a file that exists is replaced only by
// complete new contents, keeps its mode and is refused where writing it in
// place would be; links are followed and stay; and whatever fails or
// interrupts the write, the old file is left as it was and nothing beside.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frames_system.h"
#include "run_frames.h"
#include "test_folder.h"
#include "tools/FileNames.h"
#include "tools/GifFile.h"
#include "tools/Quoting.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = "the old picture, which must survive";

bool Linked(const fs::path& target, const fs::path& link) {
  std::error_code made;
  fs::create_symlink(target, link, made);
  return !made;
}

TEST(FramesOutputFile, AnExistingFileIsReplacedAndNothingIsLeftBeside) {
  const TTestFolder folder;
  WriteFile(folder / "shot.png", kOld);
  ASSERT_EQ(RunFrames({"--script", "start; tick", "--png", folder / "shot.png"}).Status, 0);
  EXPECT_TRUE(IsPng(folder / "shot.png"));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"shot.png"});
}

// The link stays, and the picture goes where it leads, made there if no
// file is there yet.
class FramesThroughALink : public ::testing::TestWithParam<bool> {};

TEST_P(FramesThroughALink, WritesWhereItLeadsAndStays) {
  const bool fileThere = GetParam();
  const TTestFolder folder;
  if (fileThere) WriteFile(folder / "real.png", kOld);
  if (!Linked("real.png", folder.Path() / "link.png")) GTEST_SKIP() << "this system makes no symbolic links here";
  ASSERT_EQ(RunFrames({"--script", "start; tick", "--png", folder / "link.png"}).Status, 0);
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "link.png"));
  EXPECT_EQ(fs::read_symlink(folder.Path() / "link.png"), fs::path("real.png"));
  EXPECT_TRUE(IsPng(folder / "real.png"));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.png", "real.png"}));
}

INSTANTIATE_TEST_SUITE_P(FramesOutputFile, FramesThroughALink, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ToAFile" : "ToNoFileYet"; });

class FramesKeptMode : public ::testing::TestWithParam<TFileModeCase> {};

TEST_P(FramesKeptMode, IsKeptByTheFileThatReplacesIt) {
  const TTestFolder folder;
  const std::string file = folder / "shot.png";
  WriteFile(file, kOld);
  if (!SetFileMode(file, GetParam().Bits)) GTEST_SKIP() << "this file system cannot keep that mode";
  ASSERT_EQ(RunFrames({"--script", "start; tick", "--png", file}).Status, 0);
  EXPECT_TRUE(IsPng(file));
  EXPECT_EQ(FileModeOf(file), GetParam().Bits) << std::oct << FileModeOf(file);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"shot.png"});
}

INSTANTIATE_TEST_SUITE_P(FramesOutputFile, FramesKeptMode, ::testing::ValuesIn(KeptModes()),
                         [](const auto& info) { return std::string(info.param.Name); });

// The unfinished file is private only where it is to take an old file's
// mode: a new file gets what the umask leaves, as any program's would.
TEST(FramesOutputFile, ANewFileGetsWhatTheUmaskLeaves) {
  if (const char* why = WhyNoUmask()) GTEST_SKIP() << why;
  const TTestFolder folder;
  for (const auto& [mask, mode] : {std::pair{0022u, 0644u}, std::pair{0027u, 0640u}, std::pair{0002u, 0664u}}) {
    const std::string file = folder / ("new-" + std::to_string(mask) + ".png");
    const unsigned before = SetUmask(mask);
    const int status = RunFrames({"--script", "start; tick", "--png", file}).Status;
    SetUmask(before);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FileModeOf(file), mode) << "umask 0" << std::oct << mask << " gave 0" << FileModeOf(file);
  }
}

// A name as long as a folder takes is written, since the new contents go
// to a short name of their own; a longer one is refused as the system
// refuses it.
TEST(FramesOutputFile, NamesAsLongAsAFolderTakesAreWrittenAndLongerOnesRefused) {
  const TTestFolder folder;
  const std::string name = std::string(251, 'n') + ".png";
  const TFramesRun written = RunFrames({"--script", "start; tick", "--png", folder / name});
  EXPECT_EQ(written.Status, 0);
  EXPECT_EQ(written.Err, "");
  EXPECT_TRUE(IsPng(folder / name));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{name});
  fs::remove(PathFromUtf8(folder / name));
  const std::string tooLong = folder / (std::string(252, 'n') + ".png");
  const TFramesRun run = RunFrames({"--script", "start; tick", "--png", tooLong});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(SaysFailure(run.Err, "cannot write " + Quoted(tooLong), NameTooLong()));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

// Whether the user may write a read-only file is the system's to say (the
// superuser may, on POSIX systems): the driver does what writing in place
// would do, and a file it replaces stays read-only.
TEST(FramesOutputFile, AFileTheUserMayNotWriteIsRefusedAsWritingInPlaceWouldBe) {
  const TTestFolder folder;
  const std::string file = folder / "shot.png";
  WriteFile(file, kOld);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::FILE* probe = std::fopen(file.c_str(), "r+b");
  const bool writable = probe != nullptr;
  if (probe != nullptr) std::fclose(probe);
  const TFramesRun run = RunFrames({"--script", "start; tick", "--png", file});
  if (writable) {
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(IsPng(file));
  } else {
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(SaysFailure(run.Err, "cannot write " + Quoted(file), "Permission denied"));
    EXPECT_TRUE(ReadFile(file) == kOld) << "the old file was changed";
  }
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"shot.png"});
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

// An output in a folder that is not there is refused before the script
// plays: nothing is traced, and nothing is made.
TEST(FramesOutputFile, AnOutputInAMissingFolderIsRefusedBeforeTheScriptPlays) {
  const TTestFolder folder;
  std::vector<std::string> options = {"--png"};
  if (CanWriteGif()) options.push_back("--gif");
  for (const std::string& option : options) {
    const std::string file = (folder / "missing") + "/shot";
    const TFramesRun run = RunFrames({"--script", "start; tick 3", option, file});
    EXPECT_EQ(run.Status, 1) << option;
    EXPECT_TRUE(SaysFailure(run.Err, "cannot write " + Quoted(file), "No such file or directory")) << option;
    EXPECT_EQ(run.Out, "") << option << ": the script played";
    EXPECT_EQ(folder.Names(), std::vector<std::string>{}) << option;
  }
}

// A failed write leaves what was there.
TEST(FramesOutputFile, ADirectoryInTheWayIsLeftAsItIs) {
  const TTestFolder folder;
  fs::create_directory(folder.Path() / "shot.png");
  const TFramesRun run = RunFrames({"--script", "start; tick", "--png", folder / "shot.png"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "wirecube-frames: cannot write " + Quoted(folder / "shot.png") + ": it is a directory\n");
  EXPECT_TRUE(fs::is_directory(folder.Path() / "shot.png"));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"shot.png"});
}

// A device is written in place, never replaced: here one that is always
// full.
TEST(FramesOutputFile, AFullDeviceFailsAndStays) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const TTestFolder folder;
  ASSERT_TRUE(Linked("/dev/full", folder.Path() / "full.png"));
  const TFramesRun run = RunFrames({"--script", "start; tick", "--png", folder / "full.png"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "wirecube-frames: cannot write " + Quoted(folder / "full.png") + ": No space left on device\n");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "full.png"));
}

// The write begins and then fails: the status, the one line that says why,
// the old file byte for byte, and nothing left beside it.
TEST(FramesOutputFile, AWriteThatFailsPartWayLeavesTheOldFile) {
  if (const char* why = WhyNoProcesses()) GTEST_SKIP() << why;
  const TTestFolder folder;
  const std::string file = folder / "shot.png";
  WriteFile(file, kOld);
  TFramesRun run;
  {
    const TPartWayFailure failure(file);
    run = RunFrames({"--script", "start; tick", "--png", file});
  }
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(SaysFailure(run.Err, "cannot write " + Quoted(file), TPartWayFailure::Reason()));
  EXPECT_TRUE(ReadFile(file) == kOld) << "the old file was changed";
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"shot.png"});
}

// Ended from outside while it plays, its new contents begun beside the old
// file: the unfinished file goes, the old one stays byte for byte, and the
// program ends as the interruption ends a program.
class FramesInterruptedWrite : public ::testing::TestWithParam<std::tuple<TInterruption, std::string>> {};

TEST_P(FramesInterruptedWrite, RemovesTheUnfinishedFileAndEndsAsTheInterruptionWould) {
  if (const char* why = WhyNoProcesses()) GTEST_SKIP() << why;
  const auto& [interruption, option] = GetParam();
  if (option == "--gif" && !CanWriteGif()) GTEST_SKIP() << "this build writes no GIF files";
  const TTestFolder folder;
  WriteFile(folder / "picture", kOld);
  TPlayingFrames playing({"--script", "axis ZYX; start; tick 864000", option, "picture"}, folder.Name());
  ASSERT_TRUE(playing.WaitUntilPlaying());
  const std::vector<std::string> during = folder.Names();
  ASSERT_EQ(during.size(), 2u);
  playing.Interrupt(interruption);
  EXPECT_TRUE(playing.EndedBy(interruption));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"picture"});
  EXPECT_TRUE(ReadFile(folder / "picture") == kOld) << "the old file was changed";
}

INSTANTIATE_TEST_SUITE_P(FramesOutputFile, FramesInterruptedWrite,
                         ::testing::Combine(::testing::ValuesIn(Interruptions()), ::testing::Values("--png", "--gif")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).substr(2);
                         });

}  // namespace
