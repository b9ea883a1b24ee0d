// BuildGlyph: the glyph's table vertices moved to a position, and rebuilding over an earlier figure.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "scene/Glyphs.h"
#include "tests/geometry/exact_float.h"
#include "tests/scene/expected_tables.h"

namespace {

// Builds over a figure full of stale values, so nothing is taken from them.
TFigure BuiltOverJunk(TGlyphKind kind, float tx, float ty, float tz) {
  TFigure figure;
  std::memset(&figure, 0x7F, sizeof figure);
  BuildGlyph(figure, kind, tx, ty, tz);
  return figure;
}

struct Position {
  float tx, ty, tz;
};

// Each vertex is (x + tx, y + ty, tz, 1); at the origin z is +0.
TEST(BuildGlyph, MovesEveryTableVertexByThePosition) {
  for (const Position p : {Position{0, 0, 0}, Position{-100, 90, 125}, Position{49, -45, -125}}) {
    for (const ExpectedGlyph& glyph : kExpectedGlyphs) {
      const TFigure figure = BuiltOverJunk(glyph.kind, p.tx, p.ty, p.tz);
      ASSERT_EQ(figure.Count, glyph.vertexCount) << glyph.letter;
      for (int i = 0; i < glyph.vertexCount; ++i) {
        const TVertex expected{static_cast<float>(glyph.vertices[i][0]) + p.tx,
                               static_cast<float>(glyph.vertices[i][1]) + p.ty, p.tz, 1.0f};
        EXPECT_TRUE(SameVertex(figure.Vertices[i], expected))
            << glyph.letter << ", vertex " << i << ", at (" << p.tx << ", " << p.ty << ", " << p.tz << ")";
      }
    }
  }
}

TEST(BuildGlyph, ExclamationMarkAtItsPlaceInTheMessage) {
  const TFigure figure = BuiltOverJunk(gkExclam, 107, 2, 125);
  ASSERT_EQ(figure.Count, 6);
  const TVertex expected[6] = {{107, 7, 125, 1},   {107, 27, 125, 1}, {106, 2, 125, 1},
                               {108, 2, 125, 1},   {107, 1, 125, 1},  {107, 3, 125, 1}};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(SameVertex(figure.Vertices[i], expected[i])) << i;
}

// A shorter glyph built over a longer one leaves the slots past its count alone.
TEST(BuildGlyph, SlotsPastTheCountKeepTheirOldValues) {
  TFigure figure{};
  BuildGlyph(figure, gkVe, 24, 0, 125);
  const TFigure before = figure;
  BuildGlyph(figure, gkEs, -26, 0, 125);
  EXPECT_EQ(figure.Count, 4);
  for (int i = 4; i < 8; ++i) EXPECT_TRUE(SameVertex(figure.Vertices[i], before.Vertices[i])) << i;
}

TEST(BuildGlyph, RebuildingAfterTurningGivesTheSameVertices) {
  const TFigure once = BuiltOverJunk(gkYa, 70, 0, 125);
  TFigure figure = once;
  for (TRotationMode mode : {rmX, rmY, rmZ, rmZYX}) {
    for (int tick = 0; tick < 25; ++tick) RotateFigure(figure, mode, static_cast<float>(3.14 / 20));
  }
  BuildGlyph(figure, gkYa, 70, 0, 125);
  ASSERT_EQ(figure.Count, once.Count);
  for (int i = 0; i < once.Count; ++i) EXPECT_TRUE(SameVertex(figure.Vertices[i], once.Vertices[i])) << i;
}

}  // namespace
