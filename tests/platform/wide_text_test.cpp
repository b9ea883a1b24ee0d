// WideFromUtf8 and Utf8FromWide: every character there and back, and text
// that is not well-formed taken through with U+FFFD where it breaks, one
// for each broken sequence.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/WideText.h"

namespace {

struct TWellFormed {
  const char* Name;
  // A std::string and not a char pointer, as NulInside has a zero byte in the middle that must
  // count.
  std::string Utf8;
  // One element for each UTF-16 unit, whatever the width of wchar_t: U+1F600 is the two elements
  // D83D and DE00.
  std::wstring Wide;
};

void PrintTo(const TWellFormed& t, std::ostream* os) { *os << t.Name; }

class WellFormedText : public ::testing::TestWithParam<TWellFormed> {};

// Both directions are compared with the table, not with each other, so two conversions wrong in
// matching ways would still fail.
TEST_P(WellFormedText, GoesThereAndBack) {
  EXPECT_EQ(WideFromUtf8(GetParam().Utf8), GetParam().Wide);
  EXPECT_EQ(Utf8FromWide(GetParam().Wide), GetParam().Utf8);
}

// The last code point of each length of UTF-8, and those around the
// surrogates, which UTF-16 writes as a pair beyond U+FFFF.
INSTANTIATE_TEST_SUITE_P(
    WideText, WellFormedText,
    ::testing::Values(TWellFormed{"Empty", "", L""},
                      TWellFormed{"Ascii", "axis Z; tick", L"axis Z; tick"},
                      TWellFormed{"NulInside", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
                      TWellFormed{"LastOfOneByte", "\x7f", L"\x007f"},
                      TWellFormed{"FirstOfTwoBytes", "\xc2\x80", L"\x0080"},
                      TWellFormed{"Cyrillic", "Поехали!!!", L"\x041f\x043e\x0435\x0445\x0430\x043b\x0438!!!"},
                      TWellFormed{"LastOfTwoBytes", "\xdf\xbf", L"\x07ff"},
                      TWellFormed{"FirstOfThreeBytes", "\xe0\xa0\x80", L"\x0800"},
                      TWellFormed{"BeforeTheSurrogates", "\xed\x9f\xbf", L"\xd7ff"},
                      TWellFormed{"AfterTheSurrogates", "\xee\x80\x80", L"\xe000"},
                      TWellFormed{"LastOfThreeBytes", "\xef\xbf\xbf", L"\xffff"},
                      TWellFormed{"FirstBeyondTheBasicPlane", "\xf0\x90\x80\x80", std::wstring{0xd800, 0xdc00}},
                      TWellFormed{"Emoji", "\xf0\x9f\x98\x80.png", std::wstring{0xd83d, 0xde00, L'.', L'p', L'n', L'g'}},
                      TWellFormed{"LastOfUnicode", "\xf4\x8f\xbf\xbf", std::wstring{0xdbff, 0xdfff}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Serves both directions. In the IllFormedUtf8 cases Utf8 is the input and Wide the result; in the
// IllFormedUtf16 cases Wide is the input and Utf8 the result. There is no way back from U+FFFD, so
// each test converts one way.
struct TIllFormed {
  const char* Name;
  std::string Utf8;
  std::wstring Wide;  // what it becomes
};

void PrintTo(const TIllFormed& t, std::ostream* os) { *os << t.Name; }

class IllFormedUtf8 : public ::testing::TestWithParam<TIllFormed> {};

// Between letters, so that what follows a broken sequence is seen to be
// read again from where the sequence broke.
TEST_P(IllFormedUtf8, BecomesReplacementCharacters) {
  // For TwoOfThreeBytes the input is 61 E2 82 62: the b cannot continue the sequence, so E2 82
  // gives one U+FFFD and the b is kept.
  EXPECT_EQ(WideFromUtf8("a" + GetParam().Utf8 + "b"), L"a" + GetParam().Wide + L"b");
}

// Bytes that could still begin a character are replaced together, so E2 82 gives one U+FFFD. A
// byte that cannot follow ends the sequence before it and is read afresh: after E0 the next byte
// must be A0 to BF, so E0 80 AF gives three. The same holds for ED A0, which would write a
// surrogate, and for F4 90, which would pass U+10FFFF. In CutByAnAsciiByte the space survives and
// D0 96 is read whole.
INSTANTIATE_TEST_SUITE_P(
    WideText, IllFormedUtf8,
    ::testing::Values(TIllFormed{"LoneContinuationByte", "\x80", L"\xfffd"},
                      TIllFormed{"TwoContinuationBytes", "\x80\xbf", L"\xfffd\xfffd"},
                      TIllFormed{"OverlongSlash", "\xc0\xaf", L"\xfffd\xfffd"},
                      TIllFormed{"OverlongThreeBytes", "\xe0\x80\xaf", L"\xfffd\xfffd\xfffd"},
                      TIllFormed{"OverlongFourBytes", "\xf0\x8f\xbf\xbf", L"\xfffd\xfffd\xfffd\xfffd"},
                      TIllFormed{"SurrogateWritten", "\xed\xa0\x80", L"\xfffd\xfffd\xfffd"},
                      TIllFormed{"BeyondUnicode", "\xf4\x90\x80\x80", L"\xfffd\xfffd\xfffd\xfffd"},
                      TIllFormed{"NeverAByteOfUtf8", "\xf5\xff", L"\xfffd\xfffd"},
                      TIllFormed{"TwoOfThreeBytes", "\xe2\x82", L"\xfffd"},
                      TIllFormed{"ThreeOfFourBytes", "\xf0\x9f\x98", L"\xfffd"},
                      TIllFormed{"CutByAnAsciiByte", "\xd0 \xd0\x96", L"\xfffd \x0416"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A fixture of its own, although the parameter type is the same, so that the UTF-8 cases are not
// run through this test.
class IllFormedUtf16 : public ::testing::TestWithParam<TIllFormed> {};

TEST_P(IllFormedUtf16, BecomesReplacementCharacters) {
  // The b after a lone high surrogate must survive: finding that the pair is incomplete may not
  // use up the unit that follows.
  EXPECT_EQ(Utf8FromWide(L"a" + GetParam().Wide + L"b"), "a" + GetParam().Utf8 + "b");
}

// EF BF BD is U+FFFD in UTF-8. In TwoHighSurrogatesThenALow the first D83D is replaced alone and
// the second still pairs with DE00: 10000 + 3D * 400 + 200, all hexadecimal, is 1F600, written F0
// 9F 98 80.
INSTANTIATE_TEST_SUITE_P(
    WideText, IllFormedUtf16,
    ::testing::Values(TIllFormed{"LoneHighSurrogate", "\xef\xbf\xbd", std::wstring{0xd83d}},
                      TIllFormed{"LoneLowSurrogate", "\xef\xbf\xbd", std::wstring{0xde00}},
                      TIllFormed{"PairTheWrongWayRound", "\xef\xbf\xbd\xef\xbf\xbd", std::wstring{0xde00, 0xd83d}},
                      TIllFormed{"TwoHighSurrogatesThenALow", "\xef\xbf\xbd\xf0\x9f\x98\x80",
                                 std::wstring{0xd83d, 0xd83d, 0xde00}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
