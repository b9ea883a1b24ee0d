// Loading a faulty copy of the main window's description: the entry shows one message naming the fault and its line, and goes no further.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "platform/core/ProgramEntry.h"
#include "platform/core/Resources.h"
#include "tests/app/main_window_fixture.h"

namespace {

struct TFault {
  const char* What;
  const char* Replace;  // text of the real description
  const char* With;
  const char* LineOf;  // the text whose line the message must name
  const char* Shown;  // the message after "line N: ", as the error display shows it
};

void PrintTo(const TFault& f, std::ostream* os) { *os << f.What; }

const TFault kFaults[] = {
    {"missing handler", "OnClick = Button5Click", "OnClick = Button5Klick", "OnClick = Button5Klick",
     "TForm1 has no handler Button5Klick for Button5.OnClick."},
    {"handler that is not a name", "OnClick = Button5Click", "OnClick = 5", "OnClick = 5",
     "bad value for OnClick of Button5: expected a handler's name."},
    {"component TForm1 does not publish", "Button5: TButton {", "Button6: TButton {", "Button6: TButton {",
     "TForm1 has no component field Button6."},
    {"component of the wrong class for its field", "Button5: TButton {", "Button5: TGroupBox {",
     "Button5: TGroupBox {", "field Button5 of TForm1 does not hold a TGroupBox."},
    {"duplicate name", "Button5: TButton {", "Button4: TButton {", "Button4: TButton {\n        Left = 8\n        Top = 48",
     "duplicate name Button4."},
    {"unknown class", "GroupBox2: TGroupBox {", "GroupBox2: TFrame {", "GroupBox2: TFrame {",
     "unknown class TFrame of GroupBox2."},
    {"unknown property", "Caption = \"Кубика\"", "Kaption = \"Кубика\"", "Kaption",
     "unknown property Kaption of Button5 (TButton)"},
    {"another component's event", "Interval = 100", "OnClick = Button1Click", "OnClick = Button1Click\n    OnTimer",
     "unknown property OnClick of Timer1 (TTimer)"},
    {"an event of a control that has none", "Panel1: TPanel {", "Panel1: TPanel {\n    OnClick = Button1Click",
     "OnClick = Button1Click", "unknown property OnClick of Panel1 (TPanel)"},
    {"property set twice", "Interval = 100", "Interval = 100\n    Interval = 200", "Interval = 200",
     "property Interval of Timer1 is set twice."},
    {"bad number", "Interval = 100", "Interval = fast", "Interval = fast",
     "bad value for Interval of Timer1: expected a whole number from 0 to 2147483647."},
    {"bad colour", "Color = clNavy", "Color = clPurple", "Color = clPurple",
     "bad value for Color of ColorDialog1: unknown colour clPurple."},
    {"a bevel no backend draws", "Panel1: TPanel {", "Panel1: TPanel {\n    BevelOuter = bvLowered",
     "BevelOuter = bvLowered", "bad value for BevelOuter of Panel1: only the raised bevel bvRaised is supported."},
    {"a panel colour no backend shows", "Panel1: TPanel {", "Panel1: TPanel {\n    Color = clNavy", "Color = clNavy\n    Left = 65",
     "bad value for Color of Panel1: a panel has the window's colour, clBtnFace."},
    {"a picture that is not a bitmap", "Picture = bytes {\n        424d", "Picture = bytes {\n        434d",
     "Picture = bytes", "bad value for Picture of Image2: Not a picture this program can show: Image not of any known type, or corrupt."},
    {"a client area too wide to scale", "ClientWidth = 457", "ClientWidth = 2147483647", "ClientWidth = 2147483647",
     "bad value for ClientWidth of Form1: expected a whole number from 1 to 16384."},
    {"a negative size", "Width = 49", "Width = -49", "Width = -49",
     "bad value for Width of Button5: expected a whole number from 0 to 16384."},
    {"a picture too large to show", "2800000048000000", "2800000000200000", "Picture = bytes",
     "bad value for Picture of Image2: The picture is larger than 4096 by 4096 pixels."},
    {"item index beyond the items", "ItemIndex = 3", "ItemIndex = 4", "ItemIndex = 4",
     "bad value for ItemIndex of RadioGroup1: Item index 4 out of bounds."},
    {"syntax error", "Width = 320", "Width == 320", "Width == 320", "bad value '= 320'"},
    {"description of another class", "Form1: TForm1 {", "Form1: TForm2 {", "Form1: TForm2 {",
     "the description is of class TForm2, not TForm1."},
    {"published component left out", "  ColorDialog2: TColorDialog {\n    Color = clYellow\n    Ctl3D = true\n    Options = []\n  }\n",
     "", "Form1: TForm1 {", "component ColorDialog2 of TForm1 is missing."},
};

int LineOf(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  if (at == std::string::npos) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

class FaultyDescription : public MainWindowTest, public ::testing::WithParamInterface<TFault> {
 protected:
  void MakeWindow() override {}  // the entry creates the window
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
  EXPECT_EQ(shown.Text, "Error reading form TFORM1, line " + std::to_string(line) + ": " + fault.Shown);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyDescription, ::testing::ValuesIn(kFaults));

// Values the window's platform allows stay allowed, though the program does
// not use them: no axis chosen, no items at all, a timer that never ticks.
TEST_F(FaultyDescription, ValuesThatMayBeIntendedAreAccepted) {
  std::string text(ResourceBytes("TFORM1"));
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"ItemIndex = 3", "ItemIndex = -1"},
                                 {"Items = [\"X\", \"Y\", \"Z\", \"ZYX\"]", "Items = []"},
                                 {"Interval = 100", "Interval = 0"}}) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  TResourceOverride legal("TFORM1", text);
  Application->CreateForm(Form1);
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), -1);
  EXPECT_TRUE(Form1->RadioGroup1->Items().empty());
  Click(Form1->Button2);
  EXPECT_TRUE(Form1->Timer1->Enabled());
  Wait(1000);
  EXPECT_EQ(Native(Form1->Image1).PresentCount, 0) << "an interval of 0 never ticks";
  EXPECT_TRUE(Driver().ErrorsShown.empty());
}

}  // namespace
