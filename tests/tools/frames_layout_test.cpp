// wirecube-frames --layout: every control of the real window where it lies in the client area, one line each.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "frames_system.h"
#include "run_frames.h"

namespace {

std::vector<std::string> Names(const std::string& listing) {
  std::vector<std::string> names;
  for (const std::string& line : Lines(listing)) names.push_back(line.substr(0, line.find(' ')));
  return names;
}

// The line for name, or an empty one.
std::string LineOf(const std::string& listing, const std::string& name) {
  for (const std::string& line : Lines(listing)) {
    if (line.rfind(name + " ", 0) == 0) return line;
  }
  return "";
}

TEST(FramesLayout, ListsTheClientAreaThenEveryControlInOrderOfCreationEachItemAfterItsGroup) {
  const TFramesRun run = RunFrames({"--layout"});
  ASSERT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(Names(run.Out),
            (std::vector<std::string>{"Form1", "Image1", "Panel1", "Image2", "Button2", "RadioGroup1",
                                      "RadioGroup1.Items[0]", "RadioGroup1.Items[1]", "RadioGroup1.Items[2]",
                                      "RadioGroup1.Items[3]", "GroupBox1", "Button1", "Button3", "GroupBox2",
                                      "Button4", "Button5"}));
  // Four whole numbers after each name, as a shell's read takes them.
  for (const std::string& line : Lines(run.Out)) {
    std::istringstream fields(line);
    std::string name, rest;
    int left = -1, top = -1, width = -1, height = -1;
    fields >> name >> left >> top >> width >> height;
    EXPECT_TRUE(fields && !(fields >> rest) && left >= 0 && top >= 0 && width > 0 && height > 0) << line;
  }
}

// Each parent's offset added: the form's positions (form_layout_test.cpp)
// summed along the chain of parents, at the designed text height and at 16
// pixels (large_fonts_test.cpp).
TEST(FramesLayout, PlacesEachControlInTheClientAreaAtTheTextHeightAsked) {
  struct TCase {
    std::vector<std::string> Arguments;
    const char* Name;
    const char* Line;
  };
  const TCase cases[] = {
      {{"--layout"}, "Form1", "Form1 0 0 457 545"},
      {{"--layout"}, "Panel1", "Panel1 65 448 320 97"},                              // on the client area
      {{"--layout"}, "Button1", "Button1 331 472 25 25"},                            // 65 + 248 + 18, 448 + 8 + 16
      {{"--layout"}, "RadioGroup1.Items[2]", "RadioGroup1.Items[2] 161 501 71 15"},  // 65 + 88 + 8, 448 + 8 + 45
      {{"--layout", "--text-height", "13"}, "Button1", "Button1 331 472 25 25"},
      {{"--layout", "--text-height", "16"}, "Form1", "Form1 0 0 562 671"},
      {{"--layout", "--text-height=16"}, "Button1", "Button1 407 581 31 31"},  // 80 + 305 + 22, 551 + 10 + 20
      {{"--layout", "--text-height", "16"}, "RadioGroup1.Items[3]", "RadioGroup1.Items[3] 196 636 90 19"},
      // The room bounds the growth, by the tighter of width and height.
      {{"--layout", "--text-height", "20", "--room", "1014x740"}, "Form1", "Form1 0 0 621 740"},  // 740/545
      {{"--layout", "--text-height", "26", "--room=600x2000"}, "Form1", "Form1 0 0 600 716"},    // 600/457
      {{"--layout", "--text-height", "16", "--room", "1014x740"}, "Form1", "Form1 0 0 562 671"},  // 16/13 fits
      {{"--layout", "--text-height", "26"}, "Form1", "Form1 0 0 914 1090"},                       // no bound
  };
  for (const TCase& c : cases) {
    const TFramesRun run = RunFrames(c.Arguments);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(LineOf(run.Out, c.Name), c.Line) << "with " << c.Arguments[c.Arguments.size() - 1];
  }
}

TEST(FramesLayout, AReaderThatStopsReadingIsABrokenPipe) {
  if (const char* why = WhyNoProcesses()) GTEST_SKIP() << why;
  std::FILE* out = PipeWithoutReader();
  ASSERT_NE(out, nullptr);
  const TFramesRun run = RunFramesWritingTo(out, nullptr, {"--layout"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(SaysFailure(run.Err, "cannot write the layout to standard output", "Broken pipe"));
  std::fclose(out);
}

}  // namespace
