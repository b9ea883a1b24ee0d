// wirecube-frames in a build without a GIF library: --gif is refused as a
// mistake in the command line, before anything plays, and the help says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_frames.h"

namespace {

TEST(FramesWithoutGif, GifIsRefusedAndTheHelpSaysSo) {
  const std::string file = TempFileName(".gif");
  const TFramesRun run = RunFrames({"--script", "start; tick", "--gif", file});
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Err, "wirecube-frames: option --gif: this build cannot write GIF files\n");
  EXPECT_EQ(run.Out, "");
  EXPECT_FALSE(std::filesystem::exists(file));

  const TFramesRun help = RunFrames({"--help"});
  EXPECT_NE(help.Out.find("This build cannot write GIF files."), std::string::npos);
}

}  // namespace
