// The controls' font: the stored one at the stored height, and never boxes
// for the Cyrillic captions, whatever face the form names.
#include <string>

#include "platform/win32/Win32Fonts.h"
#include "platform/win32/tests/MainWindowTest.h"

namespace {

// A face installed here with Latin letters and no Cyrillic ones.
const char kLatinOnlyFace[] = "DejaVu Math TeX Gyre";
const wchar_t kCyrillicCaption[] = L"Поехали!!!";

std::wstring FaceOf(HFONT font) {
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return face;
}

// The named face, unless it lacks a glyph of text.
bool FaceLacks(const char* face, const wchar_t* text) {
  const HFONT font = CreateControlFont({face, -11, 0}, L"");
  const bool lacks = !FontCovers(font, text);
  DeleteObject(font);
  return lacks;
}

using Fonts = MainWindowTest;

TEST_F(Fonts, EveryControlShowsItsCaptionInTheStoredFontWithEveryGlyph) {
  for (const char* name : {"Button2", "RadioGroup1", "GroupBox1", "GroupBox2", "Button4", "Button5"}) {
    SCOPED_TRACE(name);
    const HWND control = Named(name);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW described{};
    GetObjectW(font, sizeof described, &described);
    EXPECT_EQ(described.lfHeight, -11);
    EXPECT_EQ(LineHeight(font), 13) << "the text height the layout was made for";
    EXPECT_TRUE(FontCovers(font, WideFromUtf8(WindowText(control))));
  }
}

TEST(FontCoverage, TellsAMissingGlyphFromPresentOnes) {
  const HFONT font = CreateControlFont({"MS Sans Serif", -11, 0}, L"");
  EXPECT_TRUE(FontCovers(font, L"Abc"));
  EXPECT_FALSE(FontCovers(font, L"Ab\xE000"));  // a private-use character no face has
  DeleteObject(font);
}

TEST(FontCoverage, AFaceWithoutCyrillicIsStoodInForByOneWithIt) {
  if (!FaceLacks(kLatinOnlyFace, kCyrillicCaption)) GTEST_SKIP() << kLatinOnlyFace << " is not installed here";
  const HFONT latin = CreateControlFont({kLatinOnlyFace, -11, 0}, L"Go");
  EXPECT_EQ(Utf8FromWide(FaceOf(latin)), kLatinOnlyFace) << "Latin text keeps the named face";
  DeleteObject(latin);
  const HFONT cyrillic = CreateControlFont({kLatinOnlyFace, -11, 0}, kCyrillicCaption);
  EXPECT_NE(Utf8FromWide(FaceOf(cyrillic)), kLatinOnlyFace);
  EXPECT_TRUE(FontCovers(cyrillic, kCyrillicCaption));
  LOGFONTW described{};
  GetObjectW(cyrillic, sizeof described, &described);
  EXPECT_EQ(described.lfHeight, -11) << "at the same height";
  DeleteObject(cyrillic);
}

// A caption set after the font: the window finds a stand-in then.
TEST_F(Fonts, ACaptionTheFontLacksBringsAStandIn) {
  if (!FaceLacks(kLatinOnlyFace, kCyrillicCaption)) GTEST_SKIP() << kLatinOnlyFace << " is not installed here";
  for (const char* name : {"Button2", "RadioGroup1", "GroupBox1", "GroupBox2", "Button4", "Button5"}) {
    dynamic_cast<TControl*>(Form1->FindComponent(name))->SetCaption("Go");
  }
  Form1->NativeWindow().SetFont({kLatinOnlyFace, -11, 0});
  const auto fontOf = [] { return reinterpret_cast<HFONT>(SendMessageW(Named("Button2"), WM_GETFONT, 0, 0)); };
  ASSERT_EQ(Utf8FromWide(FaceOf(fontOf())), kLatinOnlyFace);
  Form1->Button2->SetCaption("Поехали!!!");
  EXPECT_TRUE(FontCovers(fontOf(), kCyrillicCaption));
  EXPECT_EQ(fontOf(), reinterpret_cast<HFONT>(SendMessageW(Named("Button4"), WM_GETFONT, 0, 0)))
      << "one font for every control";
}

}  // namespace
