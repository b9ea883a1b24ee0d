// The cube's hidden edges and the message-face test, both decided by the farthest corner.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "render/CubeDrawing.h"
#include "render/ScreenMapping.h"
#include "scene/Figure.h"
#include "tests/render/render_fixture.h"

namespace {

// The edges in drawing order, as the cube's numbering defines them.
constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                               {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

// A figure whose corner i sits on a pixel of its own, so each drawn segment
// names the corners it joins; only the depths come from the case.
TFigure MarkedCube(const float (&z)[8], int count = 8) {
  TFigure cube{};
  // The count is set apart from the corners: all eight are filled whatever it says, which lets a
  // test give a count that disagrees with them.
  cube.Count = count;
  // Corner 0 is at (-70, 50), corner 1 at (-50, 35) and corner 7 at (70, -55). No two share an x
  // or a y, and all are whole numbers, so the conversion to int loses nothing.
  for (int i = 0; i < 8; ++i) cube.Vertices[i] = {20.0f * i - 70, 50.0f - 15 * i, z[i], 1};
  return cube;
}

// The calls DrawCube should make: the edges in order, less those that meet the farthest corner.
// Three edges meet at a corner, so nine of the twelve remain.
std::vector<TCanvasCall> EdgesWithout(const TFigure& cube, int farthest) {
  std::vector<TCanvasCall> calls;
  for (const auto& edge : kEdges) {
    if (edge[0] == farthest || edge[1] == farthest) continue;
    const TVertex& p = cube.Vertices[edge[0]];
    const TVertex& q = cube.Vertices[edge[1]];
    // Uses the renderer's own mapping, so these cases test which edges are drawn and in what
    // order; the pixels themselves are checked by the last test, with fixed numbers.
    Append(calls, Segment(ScreenX(int(p.x)), ScreenY(int(p.y)), ScreenX(int(q.x)), ScreenY(int(q.y))));
  }
  return calls;
}

struct TDepthCase {
  const char* What;
  // Indexed by corner; the smaller the value, the farther the corner.
  float Z[8];
  int Farthest;
  bool MessageShown;
};

void PrintTo(const TDepthCase& c, std::ostream* os) { *os << c.What; }

// The lowest depth wins, and among equals the lowest index: 2, 3, 6 and 7 level give 2. A depth
// counts only below 5000, so when none is, the answer stays at corner 0, while 4999.5 is enough
// for corner 2. The message shows when the farthest corner is 2, 3, 6 or 7.
const TDepthCase kDepths[] = {
    {"corner 0 alone farthest", {-9, 0, 0, 0, 0, 0, 0, 0}, 0, false},
    {"corner 1 alone farthest", {0, -9, 0, 0, 0, 0, 0, 0}, 1, false},
    {"corner 2 alone farthest", {0, 0, -9, 0, 0, 0, 0, 0}, 2, true},
    {"corner 3 alone farthest", {0, 0, 0, -9, 0, 0, 0, 0}, 3, true},
    {"corner 4 alone farthest", {0, 0, 0, 0, -9, 0, 0, 0}, 4, false},
    {"corner 5 alone farthest", {0, 0, 0, 0, 0, -9, 0, 0}, 5, false},
    {"corner 6 alone farthest", {0, 0, 0, 0, 0, 0, -9, 0}, 6, true},
    {"corner 7 alone farthest", {0, 0, 0, 0, 0, 0, 0, -9}, 7, true},
    {"all level: the first", {3, 3, 3, 3, 3, 3, 3, 3}, 0, false},
    {"as built: 2, 3, 6, 7 level", {125, 125, -125, -125, 125, 125, -125, -125}, 2, true},
    {"3 and 6 level", {0, 0, 0, -4, 0, 0, -4, 0}, 3, true},
    {"5 and 7 level", {0, 0, 0, 0, 0, -4, 0, -4}, 5, false},
    {"6 and 7 level, turned about x", {80, 80, -20, -20, 20, 20, -80, -80}, 6, true},
    {"message face edge-on from below", {125, 125, 125, 125, -125, -125, -125, -125}, 4, false},
    {"message face edge-on from the side", {-125, 125, 125, -125, -125, 125, 125, -125}, 0, false},
    {"message face edge-on, its right side back", {125, -125, -125, 125, 125, -125, -125, 125}, 1, false},
    {"5 before 6 on the edge-on face", {9, 9, 9, 9, 9, -1, -1, 9}, 5, false},
    {"depth 5000 and beyond never counts", {5000, 6000, 5000, 7000, 5000, 5000, 5000, 5000}, 0, false},
    {"just short of 5000 does", {5000, 5000, 4999.5f, 5000, 5000, 5000, 5000, 5000}, 2, true},
};

// WithParamInterface and not TestWithParam, because RenderTest is already a test fixture and a
// second testing::Test base would be ambiguous.
class CubeDepths : public RenderTest, public ::testing::WithParamInterface<TDepthCase> {};

TEST_P(CubeDepths, FarthestCornerDecidesHiddenEdgesAndTheMessage) {
  const TDepthCase& c = GetParam();
  const TFigure cube = MarkedCube(c.Z);
  EXPECT_EQ(FarthestVertex(cube), c.Farthest);
  EXPECT_EQ(MessageFaceVisible(cube), c.MessageShown);
  DrawCube(cube);
  // A MoveTo and a LineTo for each edge, so 18 also means that DrawCube neither fills nor changes
  // the pen.
  EXPECT_EQ(Recorder.Calls.size(), 18u) << "nine edges";
  EXPECT_EQ(Recorder.Calls, EdgesWithout(cube, c.Farthest));
}

INSTANTIATE_TEST_SUITE_P(Depths, CubeDepths, ::testing::ValuesIn(kDepths));

using CubeDrawing = RenderTest;

TEST_F(CubeDrawing, AllEightCornersAreSearchedWhateverTheCount) {
  // Corner 6 is the farthest and lies beyond a count of 4, so a search or a drawing that stopped
  // at Count would give a different result.
  const float z[8] = {0, 0, 0, 0, 0, 0, -3, 0};
  for (int count : {8, 4, 0, -1}) {
    const TFigure cube = MarkedCube(z, count);
    EXPECT_EQ(FarthestVertex(cube), 6) << "count " << count;
    DrawCube(cube);
    // Take empties the recorder, so the next count is compared with its own calls alone.
    EXPECT_EQ(Recorder.Take(), EdgesWithout(cube, 6)) << "count " << count;
  }
}

TEST_F(CubeDrawing, CubeAsBuiltIsTheOutlineOfItsFrontSquare) {
  TFigure cube;
  BuildCube(cube);
  // Kept to show, byte for byte, that neither the questions nor the drawing changed the figure.
  const TFigure before = cube;
  EXPECT_EQ(FarthestVertex(cube), 2);
  EXPECT_TRUE(MessageFaceVisible(cube));

  Canvas->Pen.SetColor(clYellow);
  // Drops the call recorded for the pen's colour, leaving just what DrawCube does.
  Recorder.Take();
  DrawCube(cube);
  // Edges 1-2, 2-3 and 2-6 are left out; the front and back squares
  // coincide in the view, so the depth edges have no length.
  std::vector<TCanvasCall> expected;
  // The square still closes without the three hidden edges: 1-2 has no length here, 2-3 lies under
  // 0-1, and 2-6 lies under 1-5.
  for (const auto& s : {Segment(103, 147, 353, 147), Segment(103, 147, 103, 147), Segment(103, 397, 353, 397),
                        Segment(353, 397, 353, 397), Segment(353, 397, 103, 397), Segment(103, 397, 103, 397),
                        Segment(103, 147, 103, 397), Segment(353, 147, 353, 397), Segment(103, 147, 103, 397)}) {
    Append(expected, s);
  }
  EXPECT_EQ(Recorder.Calls, expected);
  EXPECT_EQ(std::memcmp(&cube, &before, sizeof cube), 0) << "the figure is only read";

  int wrong = 0;
  for (int y = 0; y < Canvas->Pixels().Height; ++y) {
    for (int x = 0; x < Canvas->Pixels().Width; ++x) {
      const bool inside = x >= 103 && x <= 353 && y >= 147 && y <= 397;
      const bool border = inside && (x == 103 || x == 353 || y == 147 || y == 397);
      // Adds one where a pixel is yellow off the border or not yellow on it. Counting gives one
      // failure with a total instead of one for each pixel. Both ends belong to the border, so a
      // side is 353 - 103 + 1 = 251 pixels long.
      wrong += (Canvas->PixelColor(x, y) == clYellow) != border;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels off the closed square from (103, 147) to (353, 397)";
}

}  // namespace
