// Fonts for the controls, with stand-ins for missing glyphs.
#include "platform/win32/Win32Fonts.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace {

HFONT CreateFace(const std::wstring& face, int height) {
  LOGFONTW font{};
  font.lfHeight = height;  // negative: the character height without leading
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

// "MS Sans Serif" is a raster font with Western European letters only on
// most systems; these faces carry Cyrillic and Greek on every Windows since
// XP. The user's message font comes last, as the system's own choice.
std::vector<std::wstring> StandInFaces() {
  std::vector<std::wstring> faces = {L"Microsoft Sans Serif", L"Tahoma", L"Segoe UI", L"Arial"};
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    faces.emplace_back(metrics.lfMessageFont.lfFaceName);
  }
  return faces;
}

}  // namespace

bool FontCovers(HFONT font, std::wstring_view text) {
  std::wstring printable;
  for (const wchar_t c : text) {
    if (c >= L' ') printable += c;
  }
  if (printable.empty()) return true;
  std::vector<WORD> glyphs(printable.size());
  HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  const DWORD mapped = GetGlyphIndicesW(dc, printable.c_str(), static_cast<int>(printable.size()), glyphs.data(),
                                        GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  // A font that cannot answer is not known to have the glyphs.
  if (mapped == GDI_ERROR) return false;
  return std::none_of(glyphs.begin(), glyphs.end(), [](WORD glyph) { return glyph == 0xFFFF; });
}

HFONT CreateControlFont(const TFontSpec& described, std::wstring_view text) {
  HFONT named = CreateFace(WideFromUtf8(described.Name), described.Height);
  if (FontCovers(named, text)) return named;
  for (const std::wstring& face : StandInFaces()) {
    HFONT standIn = CreateFace(face, described.Height);
    if (FontCovers(standIn, text)) {
      DeleteObject(named);
      return standIn;
    }
    DeleteObject(standIn);
  }
  return named;
}

int LineHeight(HFONT font) {
  HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return metrics.tmHeight;
}
