// Quoted: every byte of what a user wrote shows in a one-line message, and
// nothing in it can hide, break the line or turn the text around.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tools/Quoting.h"

namespace {

struct TEscape {
  const char* Name;
  std::string Text;  // what the user wrote
  const char* Shown;  // how it shows between the quotes
};

void PrintTo(const TEscape& e, std::ostream* os) { *os << e.Name; }

class QuotedByte : public ::testing::TestWithParam<TEscape> {};

// Alone and between letters, so that neither the start nor the middle of a
// text is treated differently.
TEST_P(QuotedByte, ShowsAsItsEscape) {
  const TEscape& e = GetParam();
  EXPECT_EQ(Quoted(e.Text), std::string("\"") + e.Shown + "\"");
  EXPECT_EQ(Quoted("a" + e.Text + "b"), std::string("\"a") + e.Shown + "b\"");
}

// Every C0 control and DEL, one a row.
const TEscape kControlBytes[] = {
    {"NUL", std::string(1, '\0'), "\\0"}, {"SOH", "\x01", "\\x01"}, {"STX", "\x02", "\\x02"},
    {"ETX", "\x03", "\\x03"},             {"EOT", "\x04", "\\x04"}, {"ENQ", "\x05", "\\x05"},
    {"ACK", "\x06", "\\x06"},             {"BEL", "\x07", "\\x07"}, {"BS", "\x08", "\\x08"},
    {"HT", "\x09", "\\t"},                {"LF", "\x0a", "\\n"},    {"VT", "\x0b", "\\x0b"},
    {"FF", "\x0c", "\\x0c"},              {"CR", "\x0d", "\\r"},    {"SO", "\x0e", "\\x0e"},
    {"SI", "\x0f", "\\x0f"},              {"DLE", "\x10", "\\x10"}, {"DC1", "\x11", "\\x11"},
    {"DC2", "\x12", "\\x12"},             {"DC3", "\x13", "\\x13"}, {"DC4", "\x14", "\\x14"},
    {"NAK", "\x15", "\\x15"},             {"SYN", "\x16", "\\x16"}, {"ETB", "\x17", "\\x17"},
    {"CAN", "\x18", "\\x18"},             {"EM", "\x19", "\\x19"},  {"SUB", "\x1a", "\\x1a"},
    {"ESC", "\x1b", "\\x1b"},             {"FS", "\x1c", "\\x1c"},  {"GS", "\x1d", "\\x1d"},
    {"RS", "\x1e", "\\x1e"},              {"US", "\x1f", "\\x1f"},  {"DEL", "\x7f", "\\x7f"},
};

// C1 controls, as bytes that are not UTF-8 and as the characters UTF-8
// encodes; characters that take no room or turn the text around; and what
// the escapes themselves are made of.
const TEscape kOtherEscapes[] = {
    {"ByteC1First", "\x80", "\\x80"},
    {"ByteCsi", "\x9b", "\\x9b"},
    {"ByteC1Last", "\x9f", "\\x9f"},
    {"CharacterC1First", "\xc2\x80", "\\u{0080}"},
    {"CharacterNextLine", "\xc2\x85", "\\u{0085}"},
    {"CharacterCsi", "\xc2\x9b", "\\u{009B}"},
    {"CharacterC1Last", "\xc2\x9f", "\\u{009F}"},
    {"NoBreakSpace", "\xc2\xa0", "\\u{00A0}"},
    {"SoftHyphen", "\xc2\xad", "\\u{00AD}"},
    {"CombiningGraphemeJoiner", "\xcd\x8f", "\\u{034F}"},
    {"ArabicLetterMark", "\xd8\x9c", "\\u{061C}"},
    {"HangulChoseongFiller", "\xe1\x85\x9f", "\\u{115F}"},
    {"HangulJungseongFiller", "\xe1\x85\xa0", "\\u{1160}"},
    {"KhmerVowelInherentAq", "\xe1\x9e\xb4", "\\u{17B4}"},
    {"MongolianVariationSelector", "\xe1\xa0\x8b", "\\u{180B}"},
    {"MongolianVowelSeparator", "\xe1\xa0\x8e", "\\u{180E}"},
    {"EnQuad", "\xe2\x80\x80", "\\u{2000}"},
    {"ZeroWidthSpace", "\xe2\x80\x8b", "\\u{200B}"},
    {"RightToLeftMark", "\xe2\x80\x8f", "\\u{200F}"},
    {"LineSeparator", "\xe2\x80\xa8", "\\u{2028}"},
    {"RightToLeftOverride", "\xe2\x80\xae", "\\u{202E}"},
    {"WordJoiner", "\xe2\x81\xa0", "\\u{2060}"},
    {"RightToLeftIsolate", "\xe2\x81\xa7", "\\u{2067}"},
    {"IdeographicSpace", "\xe3\x80\x80", "\\u{3000}"},
    {"HangulFiller", "\xe3\x85\xa4", "\\u{3164}"},
    {"VariationSelector16", "\xef\xb8\x8f", "\\u{FE0F}"},
    {"ByteOrderMark", "\xef\xbb\xbf", "\\u{FEFF}"},
    {"HalfwidthHangulFiller", "\xef\xbe\xa0", "\\u{FFA0}"},
    {"InterlinearAnnotationAnchor", "\xef\xbf\xb9", "\\u{FFF9}"},
    {"ShorthandLetterOverlap", "\xf0\x9b\xb2\xa0", "\\u{1BCA0}"},
    {"ShorthandFormatUpStep", "\xf0\x9b\xb2\xa3", "\\u{1BCA3}"},
    {"MusicalSymbolBeginBeam", "\xf0\x9d\x85\xb3", "\\u{1D173}"},
    {"TagLatinA", "\xf3\xa0\x81\x81", "\\u{E0041}"},
    {"VariationSelector256", "\xf3\xa0\x87\xaf", "\\u{E01EF}"},
    {"Quote", "\"", "\\\""},
    {"Backslash", "\\", "\\\\"},
};

INSTANTIATE_TEST_SUITE_P(Controls, QuotedByte, ::testing::ValuesIn(kControlBytes),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(Others, QuotedByte, ::testing::ValuesIn(kOtherEscapes),
                         [](const auto& info) { return std::string(info.param.Name); });

// What shows as itself is left as it is, whatever its script.
TEST(Quoted, VisibleTextIsLeftAsItIs) {
  EXPECT_EQ(Quoted("axis Ж, ¡olé! 😀 ~"), "\"axis Ж, ¡olé! 😀 ~\"");
}

}  // namespace
