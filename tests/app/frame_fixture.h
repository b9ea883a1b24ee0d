// Frames as the running window draws them, and what a frame must draw for a given scene, the colours and the step.
#pragma once

#include <cstring>
#include <vector>

#include "render/CubeDrawing.h"
#include "render/GlyphDrawing.h"
#include "scene/Scene.h"
#include "tests/app/main_window_fixture.h"
#include "tests/render/canvas_recorder.h"

// A copy of the scene's 21 figures.
struct TSceneCopy {
  TFigure Cube;
  TFigure Letters[MessageLength];

  static TSceneCopy Current() {
    TSceneCopy copy;
    copy.Cube = CubeFigure;
    std::memcpy(copy.Letters, LetterFigures, sizeof copy.Letters);
    return copy;
  }
  // The copy turned as a frame turns the scene.
  TSceneCopy Turned(TRotationMode mode, int speedDivisor) const {
    const float step = static_cast<float>(3.14 / speedDivisor);
    TSceneCopy turned = *this;
    RotateFigure(turned.Cube, mode, step);
    for (TFigure& letter : turned.Letters) RotateFigure(letter, mode, step);
    return turned;
  }
  // Bit for bit: a frame must turn exactly as RotateFigure does.
  friend bool operator==(const TSceneCopy& a, const TSceneCopy& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

class FrameTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    BuildScene();
    Built = TSceneCopy::Current();
    // Emptied, so a start that failed to build would show.
    CubeFigure = {};
    for (TFigure& letter : LetterFigures) letter = {};
    Form1->Image1->Canvas()->SetObserver(&Recorder);
  }

  // Lets one timer period pass and returns what was drawn meanwhile.
  std::vector<TCanvasCall> NextFrame() {
    Wait(100);
    return Recorder.Take();
  }

  // What one frame must draw once the scene has been turned to `scene`: the
  // whole image filled, the pen set, then the cube and the message as the
  // drawing routines (tested on their own) draw them. It draws on the
  // window's canvas, so check pixels before calling it.
  std::vector<TCanvasCall> FrameOf(const TSceneCopy& scene, TColor background, TColor lines) {
    TCanvas* canvas = Form1->Image1->Canvas();
    std::vector<TCanvasCall> calls = {FillCall(canvas->ClipRect(), background), PenCall(lines)};
    TCanvasRecorder drawing;
    canvas->SetObserver(&drawing);
    DrawCube(scene.Cube);
    if (MessageFaceVisible(scene.Cube)) {
      for (int i = 0; i < MessageLength; ++i) DrawGlyph(scene.Letters[i], MessageLayout[i].Kind);
    }
    canvas->SetObserver(&Recorder);
    Append(calls, drawing.Calls);
    return calls;
  }

  // Segments drawn by a frame: nine cube edges, and the message's strokes
  // while it is shown.
  static int SegmentCount(const std::vector<TCanvasCall>& frame) {
    int lines = 0;
    for (const TCanvasCall& call : frame) lines += call.Kind == TCanvasCall::LineTo;
    return lines;
  }
  static int MessageStrokes() {
    int strokes = 0;
    for (const TLayoutEntry& entry : MessageLayout) strokes += GlyphTable[entry.Kind].StrokeCount;
    return strokes;
  }

  TSceneCopy Built{};
  TCanvasRecorder Recorder;
};
