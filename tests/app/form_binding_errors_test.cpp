// Loading a faulty copy of the main window's description: the entry shows one message naming the fault and its line, and goes no further.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "app/WinMain.h"
#include "platform/core/Resources.h"
#include "tests/app/main_window_fixture.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

struct TFault {
  const char* What;
  const char* Replace;  // text of the real description
  const char* With;
  const char* LineOf;  // the text whose line the message must name
  const char* Names;
};

void PrintTo(const TFault& f, std::ostream* os) { *os << f.What; }

const TFault kFaults[] = {
    {"missing handler", "OnClick = Button5Click", "OnClick = Button5Klick", "OnClick = Button5Klick", "Button5Klick"},
    {"component TForm1 does not publish", "Button5: TButton {", "Button6: TButton {", "Button6: TButton {",
     "Button6"},
    {"component of the wrong class for its field", "Button5: TButton {", "Button5: TGroupBox {",
     "Button5: TGroupBox {", "Button5"},
    {"duplicate name", "Button5: TButton {", "Button4: TButton {", "Button4: TButton {\n        Left = 8\n        Top = 48",
     "Button4"},
    {"unknown class", "GroupBox2: TGroupBox {", "GroupBox2: TFrame {", "GroupBox2: TFrame {", "TFrame"},
    {"unknown property", "Caption = \"Кубика\"", "Kaption = \"Кубика\"", "Kaption", "Kaption"},
    {"unknown event", "Interval = 100", "OnClick = Button1Click", "OnClick = Button1Click\n    OnTimer", "OnClick"},
    {"bad number", "Interval = 100", "Interval = fast", "Interval = fast", "Interval"},
    {"bad colour", "Color = clNavy", "Color = clPurple", "Color = clPurple", "clPurple"},
    {"item index beyond the items", "ItemIndex = 3", "ItemIndex = 4", "ItemIndex = 4", "ItemIndex"},
    {"syntax error", "Width = 320", "Width == 320", "Width == 320", "bad value"},
    {"description of another class", "Form1: TForm1 {", "Form1: TForm2 {", "Form1: TForm2 {", "TForm2"},
    {"published component left out", "  ColorDialog2: TColorDialog {\n    Color = clYellow\n    Ctl3D = true\n    Options = []\n  }\n",
     "", "Form1: TForm1 {", "ColorDialog2"},
};

int LineOf(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  if (at == std::string::npos) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

class FaultyDescription : public MainWindowTest, public ::testing::WithParamInterface<TFault> {
 protected:
  void SetUp() override {}  // the entry creates the window
};

TEST_P(FaultyDescription, EntryShowsTheFaultWithItsLineAndReturnsZero) {
  const TFault& fault = GetParam();
  std::string text(ResourceBytes("TFORM1"));
  const size_t at = text.find(fault.Replace);
  ASSERT_NE(at, std::string::npos) << "the real description has changed";
  text.replace(at, std::string(fault.Replace).size(), fault.With);
  const int line = LineOf(text, fault.LineOf);
  ASSERT_GT(line, 0);
  TResourceOverride faulty("TFORM1", text);
  bool looped = false;
  Driver().DuringLoop([&looped] { looped = true; });

  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);

  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
  EXPECT_FALSE(looped) << "the loop never runs";
  ASSERT_EQ(Driver().ErrorsShown.size(), 1u);
  const auto& shown = Driver().ErrorsShown[0];
  EXPECT_EQ(shown.Caption, Application->Title());
  EXPECT_THAT(shown.Text, StartsWith("Error reading form TFORM1, line " + std::to_string(line) + ": "));
  EXPECT_THAT(shown.Text, HasSubstr(fault.Names));
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyDescription, ::testing::ValuesIn(kFaults));

}  // namespace
