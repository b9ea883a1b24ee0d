// Glyph strokes: each kind's segments in order and direction, between the figure's current vertices.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "render/GlyphDrawing.h"
#include "render/ScreenMapping.h"
#include "scene/Glyphs.h"
#include "tests/render/render_fixture.h"
#include "tests/scene/expected_tables.h"

namespace {

// A figure whose vertex i sits on a pixel of its own, nowhere near the
// glyph's table position: what is drawn can only come from the figure.
TFigure MarkedFigure(int count) {
  TFigure figure{};
  figure.Count = count;
  for (int i = 0; i < 8; ++i) figure.Vertices[i] = {17.0f * i - 60.5f, 90.25f - 23 * i, 5.0f * i, 1};
  return figure;
}

class GlyphStrokes : public RenderTest, public ::testing::WithParamInterface<int> {};

TEST_P(GlyphStrokes, DrawsEachStrokeOnceInOrderAndDirection) {
  const auto kind = static_cast<TGlyphKind>(GetParam());
  const ExpectedGlyph& want = kExpectedGlyphs[kind];
  const TFigure figure = MarkedFigure(want.vertexCount);
  const TFigure before = figure;

  DrawGlyph(figure, kind);

  std::vector<TCanvasCall> expected;
  for (int s = 0; s < want.strokeCount; ++s) {
    const TVertex& p = figure.Vertices[want.strokes[s][0]];
    const TVertex& q = figure.Vertices[want.strokes[s][1]];
    Append(expected, Segment(ScreenX(int(p.x)), ScreenY(int(p.y)), ScreenX(int(q.x)), ScreenY(int(q.y))));
  }
  EXPECT_EQ(Recorder.Calls.size(), 2u * want.strokeCount);
  EXPECT_EQ(Recorder.Calls, expected) << "no pen, brush or other call of its own";
  EXPECT_EQ(std::memcmp(&figure, &before, sizeof figure), 0) << "the figure is only read";
}

const char* const kKindNames[GlyphKindCount] = {"A", "Ve", "Ye", "I", "Ka", "Em", "En", "Er", "Es", "Che", "Ya", "Exclam"};

INSTANTIATE_TEST_SUITE_P(Kinds, GlyphStrokes, ::testing::Range(0, GlyphKindCount),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kKindNames[info.param]); });

}  // namespace
