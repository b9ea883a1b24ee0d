// ParseScript: the frame driver's script language, what it accepts and how it names a mistake.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/FrameScript.h"

void PrintTo(const TAction& a, std::ostream* os) {
  *os << "{kind " << static_cast<int>(a.Kind) << ", periods " << a.Periods << ", axis " << a.AxisItem << ", cancel "
      << a.Cancel << ", colour 0x" << std::hex << a.Color << std::dec << "}";
}

namespace {

TAction Start() { return {.Kind = TActionKind::Start}; }
TAction Tick(long long periods) { return {.Kind = TActionKind::Tick, .Periods = periods}; }
TAction Axis(int item) { return {.Kind = TActionKind::Axis, .AxisItem = item}; }
TAction Plus() { return {.Kind = TActionKind::Plus}; }
TAction Minus() { return {.Kind = TActionKind::Minus}; }
TAction Background(TColor color) { return {.Kind = TActionKind::Background, .Color = color}; }
TAction Cube(TColor color) { return {.Kind = TActionKind::Cube, .Color = color}; }
TAction CubeCancel() { return {.Kind = TActionKind::Cube, .Cancel = true}; }

struct GoodCase {
  const char* name;
  std::string_view text;
  std::vector<TAction> actions;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class GoodScript : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodScript, GivesItsActionsInOrder) {
  const TScript script = ParseScript(GetParam().text);
  ASSERT_FALSE(script.Error) << script.Error->Describe();
  EXPECT_EQ(script.Actions, GetParam().actions);
}

INSTANTIATE_TEST_SUITE_P(
    ParseScript, GoodScript,
    ::testing::Values(
        GoodCase{"Empty", "", {}},
        GoodCase{"OnlyBlanksAndComments", " \n;; \t\n# start\n", {}},
        GoodCase{"EveryAction",
                 "start\ntick\ntick 12\naxis X\naxis ZYX\naxis 2\nplus\nminus\nbackground 123456\ncube cancel",
                 {Start(), Tick(1), Tick(12), Axis(0), Axis(3), Axis(2), Plus(), Minus(),
                  Background(MakeColor(0x12, 0x34, 0x56)), CubeCancel()}},
        GoodCase{"SemicolonsAndNewlinesMix", "axis Z;start\n tick 3 ; tick", {Axis(2), Start(), Tick(3), Tick(1)}},
        // The ';' after '#' is part of the comment, not a separator.
        GoodCase{"CommentRunsToEndOfLine", "start # go; plus\ntick", {Start(), Tick(1)}},
        GoodCase{"WindowsLineEndsAndTabs", "start\r\ntick\t2\r\n", {Start(), Tick(2)}},
        GoodCase{"HexDigitsInEitherCase", "cube aBcDeF", {Cube(MakeColor(0xab, 0xcd, 0xef))}},
        GoodCase{"TickOfADay", "tick 864000", {Tick(864000)}},
        GoodCase{"ByteOrderMarkAndWindowsLineEnds", "\xEF\xBB\xBFstart\r\ntick 2\r\n", {Start(), Tick(2)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  std::string_view text;
  const char* error;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadScript : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadScript, NamesTheActionItsPositionAndTheMistake) {
  const TScript script = ParseScript(GetParam().text);
  ASSERT_TRUE(script.Error);
  EXPECT_EQ(script.Error->Describe(), GetParam().error);
  // Nothing of a faulty script is played, not even the actions before the mistake.
  EXPECT_TRUE(script.Actions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ParseScript, BadScript,
    ::testing::Values(
        BadCase{"UnknownAction", "jump",
                "action 1 (\"jump\"): unknown action \"jump\"; expected start, tick, axis, plus, minus, background "
                "or cube"},
        BadCase{"KeywordsAreLowerCase", "Start", "action 1 (\"Start\"): unknown action \"Start\"; expected start, "
                                                 "tick, axis, plus, minus, background or cube"},
        // Blank actions and comments are not counted; the text is shown trimmed.
        BadCase{"PositionSkipsBlanksAndComments", "start\n\n# note\n;; axis W  # why\ntick",
                "action 2 (\"axis W\"): expected X, Y, Z, ZYX or 0 to 3"},
        BadCase{"MistakeAfterGoodActions", "axis Z; start; tick 5; axis 4",
                "action 4 (\"axis 4\"): expected X, Y, Z, ZYX or 0 to 3"},
        BadCase{"AxisNamesAreAsTheRadioItemsRead", "axis z", "action 1 (\"axis z\"): expected X, Y, Z, ZYX or 0 to 3"},
        BadCase{"AxisWithoutArgument", "axis", "action 1 (\"axis\"): expected X, Y, Z, ZYX or 0 to 3"},
        BadCase{"AxisWithTwoArguments", "axis X Y", "action 1 (\"axis X Y\"): axis takes one argument"},
        BadCase{"TickZero", "tick 0", "action 1 (\"tick 0\"): expected a whole number of timer periods from 1 to 864000 (a day)"},
        BadCase{"TickNegative", "tick -2",
                "action 1 (\"tick -2\"): expected a whole number of timer periods from 1 to 864000 (a day)"},
        BadCase{"TickFraction", "tick 1.5",
                "action 1 (\"tick 1.5\"): expected a whole number of timer periods from 1 to 864000 (a day)"},
        BadCase{"TickWithSign", "tick +3",
                "action 1 (\"tick +3\"): expected a whole number of timer periods from 1 to 864000 (a day)"},
        BadCase{"TickTrailingLetter", "tick 10x",
                "action 1 (\"tick 10x\"): expected a whole number of timer periods from 1 to 864000 (a day)"},
        BadCase{"TickTooLarge", "tick 99999999999999999999",
                "action 1 (\"tick 99999999999999999999\"): expected a whole number of timer periods from 1 to 864000 (a day)"},
        BadCase{"TickBeyondADay", "tick 864001",
                "action 1 (\"tick 864001\"): expected a whole number of timer periods from 1 to 864000 (a day)"},
        // What the user wrote is quoted so that every byte shows, and cut to
        // a line.
        BadCase{"NulByte", std::string_view("start\n\0tick\n", 12),
                "action 2 (\"\\0tick\"): unknown action \"\\0tick\"; expected start, tick, axis, plus, minus, "
                "background or cube"},
        BadCase{"NoBreakSpace", "tick\xC2\xA0" "2",
                "action 1 (\"tick\\u{00A0}2\"): unknown action \"tick\\u{00A0}2\"; expected start, tick, axis, "
                "plus, minus, background or cube"},
        BadCase{"NotUtf8", "axis \xFF", "action 1 (\"axis \\xff\"): expected X, Y, Z, ZYX or 0 to 3"},
        BadCase{"CyrillicShownAsItIs", "старт", "action 1 (\"старт\"): unknown action \"старт\"; expected start, "
                "tick, axis, plus, minus, background or cube"},
        BadCase{"LongTokenCutToALine", "axis XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
                "action 1 (\"axis XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\"... (105 bytes)): expected X, Y, "
                "Z, ZYX or 0 to 3"},
        BadCase{"TickTwoArguments", "tick 1 2", "action 1 (\"tick 1 2\"): tick takes at most one argument"},
        BadCase{"StartWithArgument", "start now", "action 1 (\"start now\"): start takes no arguments"},
        BadCase{"PlusWithArgument", "plus 2", "action 1 (\"plus 2\"): plus takes no arguments"},
        BadCase{"MinusWithArgument", "minus 2", "action 1 (\"minus 2\"): minus takes no arguments"},
        BadCase{"ColourTooShort", "background ff00",
                "action 1 (\"background ff00\"): expected a colour as RRGGBB (six hex digits) or cancel"},
        BadCase{"ColourTooLong", "background 1234567",
                "action 1 (\"background 1234567\"): expected a colour as RRGGBB (six hex digits) or cancel"},
        // Not read as AARRGGBB, nor cut to its first six digits.
        BadCase{"ColourWithAlpha", "cube ff00ff00",
                "action 1 (\"cube ff00ff00\"): expected a colour as RRGGBB (six hex digits) or cancel"},
        BadCase{"ColourNotHex", "background 00gg00",
                "action 1 (\"background 00gg00\"): expected a colour as RRGGBB (six hex digits) or cancel"},
        // '#' starts a comment even there, so the colour is missing.
        BadCase{"ColourWrittenWithHash", "cube #00ff00",
                "action 1 (\"cube\"): expected a colour as RRGGBB (six hex digits) or cancel"},
        BadCase{"ColourAndCancel", "cube 00ff00 cancel", "action 1 (\"cube 00ff00 cancel\"): cube takes one argument"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
