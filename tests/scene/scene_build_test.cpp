// BuildScene: the cube and the twenty message glyphs in their initial place, and rebuilding after turning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "scene/Scene.h"
#include "tests/geometry/exact_float.h"
#include "tests/scene/cube_corners.h"
#include "tests/scene/expected_tables.h"

namespace {

struct Box {
  float minX, maxX, minY, maxY;
};

Box BoxOf(int first, int last) {
  Box box{1e9f, -1e9f, 1e9f, -1e9f};
  for (int i = first; i <= last; ++i) {
    for (int k = 0; k < LetterFigures[i].Count; ++k) {
      const TVertex& v = LetterFigures[i].Vertices[k];
      box = {std::min(box.minX, v.x), std::max(box.maxX, v.x), std::min(box.minY, v.y), std::max(box.maxY, v.y)};
    }
  }
  return box;
}

void ExpectBox(const Box& actual, const Box& expected) {
  EXPECT_EQ(actual.minX, expected.minX);
  EXPECT_EQ(actual.maxX, expected.maxX);
  EXPECT_EQ(actual.minY, expected.minY);
  EXPECT_EQ(actual.maxY, expected.maxY);
}

// The scene is global; every test starts from a fresh build.
class SceneBuild : public ::testing::Test {
 protected:
  void SetUp() override { BuildScene(); }
};

TEST_F(SceneBuild, CubeStandsAtItsCorners) {
  EXPECT_EQ(CubeFigure.Count, 8);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(SameVertex(CubeFigure.Vertices[i], kExpectedCubeCorners[i])) << i;
}

TEST_F(SceneBuild, GlyphFiguresHoldTheirKindsVertexCounts) {
  int total = 0;
  for (int i = 0; i < MessageLength; ++i) {
    EXPECT_EQ(LetterFigures[i].Count, ExpectedGlyphOf(kExpectedLayout[i].kind)->vertexCount) << "glyph " << i;
    total += LetterFigures[i].Count;
  }
  EXPECT_EQ(total, 103);
}

TEST_F(SceneBuild, SampleGlyphVertices) {
  EXPECT_TRUE(SameVertex(LetterFigures[0].Vertices[1], {-95, 115, 125, 1}));
  EXPECT_TRUE(SameVertex(LetterFigures[3].Vertices[0], {-26, 102, 125, 1}));
  EXPECT_TRUE(SameVertex(LetterFigures[19].Vertices[0], {107, 7, 125, 1}));
}

// All lettering lies on the front face z = 125, in the upper half of it; the
// exclamation mark's dot reaches down to y = 1, still inside.
TEST_F(SceneBuild, MessageLiesOnTheFrontFace) {
  for (int i = 0; i < MessageLength; ++i) {
    for (int k = 0; k < LetterFigures[i].Count; ++k) {
      const TVertex& v = LetterFigures[i].Vertices[k];
      EXPECT_TRUE(SameFloat(v.z, 125.0f)) << "glyph " << i << ", vertex " << k;
      EXPECT_TRUE(SameFloat(v.w, 1.0f)) << "glyph " << i << ", vertex " << k;
    }
  }
  ExpectBox(BoxOf(0, MessageLength - 1), {-100, 108, 0, 115});
}

// Each row starts at x = -100 on its own baseline, 45 units apart.
TEST_F(SceneBuild, RowsCoverTheirOwnBands) {
  ExpectBox(BoxOf(0, 5), {-100, 41, 90, 115});
  ExpectBox(BoxOf(6, 10), {-100, 19, 45, 70});
  ExpectBox(BoxOf(11, 18), {-100, 90, 0, 25});
  ExpectBox(BoxOf(19, 19), {106, 108, 1, 27});
}

// Entry i of the layout is built into figure i: each vertex of its glyph
// moved to the entry's position.
TEST_F(SceneBuild, EachGlyphFigureIsItsLayoutEntryBuilt) {
  for (int i = 0; i < MessageLength; ++i) {
    const ExpectedEntry& entry = kExpectedLayout[i];
    const ExpectedGlyph* glyph = ExpectedGlyphOf(entry.kind);
    ASSERT_NE(glyph, nullptr);
    ASSERT_EQ(LetterFigures[i].Count, glyph->vertexCount) << "glyph " << i;
    for (int k = 0; k < glyph->vertexCount; ++k) {
      const TVertex expected{static_cast<float>(glyph->vertices[k][0] + entry.tx),
                             static_cast<float>(glyph->vertices[k][1] + entry.ty), static_cast<float>(entry.tz), 1};
      EXPECT_TRUE(SameVertex(LetterFigures[i].Vertices[k], expected))
          << "glyph " << i << " (" << glyph->letter << "), vertex " << k;
    }
  }
}

// The four А glyphs are separate figures, each at its own place: turning one
// leaves the others where they are.
TEST_F(SceneBuild, GlyphsOfOneKindAreIndependentFigures) {
  const int entries[4] = {7, 9, 13, 17};
  const float origins[4][2] = {{-75, 45}, {-23, 45}, {-48, 0}, {49, 0}};
  const auto& a = kExpectedGlyphs[gkA].vertices;
  RotateFigure(LetterFigures[entries[0]], rmZYX, 0.5f);
  for (int n = 1; n < 4; ++n) {
    const TFigure& figure = LetterFigures[entries[n]];
    ASSERT_EQ(figure.Count, 5) << "glyph " << entries[n];
    for (int k = 0; k < figure.Count; ++k) {
      const TVertex expected{static_cast<float>(a[k][0]) + origins[n][0], static_cast<float>(a[k][1]) + origins[n][1],
                             125, 1};
      EXPECT_TRUE(SameVertex(figure.Vertices[k], expected)) << "glyph " << entries[n] << ", vertex " << k;
    }
  }
  BuildScene();
  EXPECT_TRUE(SameVertex(LetterFigures[entries[0]].Vertices[1], {-65, 70, 125, 1}));
}

// A build after any amount of turning, about any axis, gives back the first
// build's coordinates bit for bit.
TEST_F(SceneBuild, RebuildAfterTurningRestoresEveryFigureExactly) {
  const TFigure cube = CubeFigure;
  TFigure letters[MessageLength];
  std::memcpy(letters, LetterFigures, sizeof letters);

  for (TRotationMode mode : {rmZYX, rmX, rmY, rmZ, 7}) {
    for (int tick = 0; tick < 60; ++tick) {
      const float angle = static_cast<float>(3.14 / 60);
      RotateFigure(CubeFigure, mode, angle);
      for (TFigure& figure : LetterFigures) RotateFigure(figure, mode, angle);
    }
  }
  BuildScene();

  EXPECT_EQ(std::memcmp(&CubeFigure, &cube, sizeof cube), 0);
  for (int i = 0; i < MessageLength; ++i) {
    EXPECT_EQ(std::memcmp(&LetterFigures[i], &letters[i], sizeof letters[i]), 0) << "glyph " << i;
  }
}

}  // namespace
