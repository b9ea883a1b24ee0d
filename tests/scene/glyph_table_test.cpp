// The stroke font's table: every glyph's vertices and strokes, strokes within their glyph, every letter filling its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scene/Glyphs.h"
#include "tests/scene/expected_tables.h"

namespace {

const char* const kKindNames[GlyphKindCount] = {"A", "Ve", "Ye", "I", "Ka", "Em",
                                                "En", "Er", "Es", "Che", "Ya", "Exclam"};

struct Extent {
  int minX, maxX, minY, maxY;
};

Extent ExtentOf(const TGlyph& glyph) {
  Extent e{glyph.Vertices[0].x, glyph.Vertices[0].x, glyph.Vertices[0].y, glyph.Vertices[0].y};
  for (int i = 1; i < glyph.VertexCount; ++i) {
    e.minX = std::min(e.minX, glyph.Vertices[i].x);
    e.maxX = std::max(e.maxX, glyph.Vertices[i].x);
    e.minY = std::min(e.minY, glyph.Vertices[i].y);
    e.maxY = std::max(e.maxY, glyph.Vertices[i].y);
  }
  return e;
}

// Each kind's counts are pinned with its vertices and strokes below.
TEST(GlyphTable, HoldsSixtyFourVerticesAndFortyFourStrokes) {
  int totalVertices = 0;
  int totalStrokes = 0;
  for (const TGlyph& glyph : GlyphTable) {
    totalVertices += glyph.VertexCount;
    totalStrokes += glyph.StrokeCount;
  }
  EXPECT_EQ(totalVertices, 64);
  EXPECT_EQ(totalStrokes, 44);
}

// Every vertex in its place and every stroke in its order and direction: a
// crossbar moved by a unit or a stroke drawn backwards shows here.
TEST(GlyphTable, EveryGlyphHasItsVerticesAndStrokes) {
  for (int kind = 0; kind < GlyphKindCount; ++kind) {
    const ExpectedGlyph& want = kExpectedGlyphs[kind];
    ASSERT_EQ(want.kind, kind) << "the expected table follows the order of the kinds";
    SCOPED_TRACE(want.letter);
    const TGlyph& glyph = GlyphTable[kind];
    EXPECT_EQ(glyph.VertexCount, want.vertexCount);
    for (int i = 0; i < want.vertexCount; ++i) {
      EXPECT_EQ(glyph.Vertices[i].x, want.vertices[i][0]) << "vertex " << i;
      EXPECT_EQ(glyph.Vertices[i].y, want.vertices[i][1]) << "vertex " << i;
    }
    EXPECT_EQ(glyph.StrokeCount, want.strokeCount);
    for (int s = 0; s < want.strokeCount; ++s) {
      EXPECT_EQ(glyph.Strokes[s].from, want.strokes[s][0]) << "stroke " << s;
      EXPECT_EQ(glyph.Strokes[s].to, want.strokes[s][1]) << "stroke " << s;
    }
  }
}

// A stroke joins two different vertices of its own glyph, and no vertex is
// left out of every stroke.
TEST(GlyphTable, StrokesJoinVerticesOfTheirGlyphAndUseThemAll) {
  for (int kind = 0; kind < GlyphKindCount; ++kind) {
    SCOPED_TRACE(kKindNames[kind]);
    const TGlyph& glyph = GlyphTable[kind];
    ASSERT_LE(glyph.VertexCount, 8);
    ASSERT_LE(glyph.StrokeCount, 8);
    bool used[8] = {};
    for (int s = 0; s < glyph.StrokeCount; ++s) {
      const TGlyphStroke& stroke = glyph.Strokes[s];
      ASSERT_GE(stroke.from, 0) << "stroke " << s;
      ASSERT_LT(stroke.from, glyph.VertexCount) << "stroke " << s;
      ASSERT_GE(stroke.to, 0) << "stroke " << s;
      ASSERT_LT(stroke.to, glyph.VertexCount) << "stroke " << s;
      EXPECT_NE(stroke.from, stroke.to) << "stroke " << s;
      used[stroke.from] = used[stroke.to] = true;
    }
    for (int i = 0; i < glyph.VertexCount; ++i) EXPECT_TRUE(used[i]) << "vertex " << i;
  }
}

TEST(GlyphTable, EveryLetterFillsItsCellExactly) {
  for (int kind = 0; kind < GlyphKindCount; ++kind) {
    if (kind == gkExclam) continue;
    SCOPED_TRACE(kKindNames[kind]);
    const Extent e = ExtentOf(GlyphTable[kind]);
    EXPECT_EQ(e.minX, 0);
    EXPECT_EQ(e.maxX, 20);
    EXPECT_EQ(e.minY, 0);
    EXPECT_EQ(e.maxY, 25);
  }
}

// The exclamation mark stands on its dot, centred on the origin.
TEST(GlyphTable, ExclamationMarkIsCentredOnItsDot) {
  const Extent e = ExtentOf(GlyphTable[gkExclam]);
  EXPECT_EQ(e.minX, -1);
  EXPECT_EQ(e.maxX, 1);
  EXPECT_EQ(e.minY, -1);
  EXPECT_EQ(e.maxY, 25);
}

}  // namespace
