// One frame of the animation.
#include "render/Frame.h"

#include "app/Unit1.h"
#include "render/CubeDrawing.h"
#include "render/GlyphDrawing.h"
#include "scene/Scene.h"

std::int32_t SpeedDivisor = 180;

// The decimal 3.14, not pi: the speeds were chosen with this step.
float FrameStep() { return static_cast<float>(3.14 / SpeedDivisor); }

void DrawFrame() {
  TCanvas* canvas = Form1->Image1->Canvas();
  canvas->Brush.SetColor(Form1->ColorDialog1->Color());
  const TRect all = canvas->ClipRect();
  canvas->FillRect(all);
  canvas->Pen.SetColor(Form1->ColorDialog2->Color());

  // Turning comes before drawing, so the first frame after a build is
  // already one step on.
  const TRotationMode mode = Form1->RadioGroup1->ItemIndex();
  const float step = FrameStep();
  // Every figure turns by the same matrix: it is built once a frame.
  TMatrix4 turn;
  BuildTurn(turn, mode, step);
  TurnFigure(CubeFigure, turn);
  for (TFigure& letter : LetterFigures) TurnFigure(letter, turn);

  DrawCube(CubeFigure);
  if (!MessageFaceVisible(CubeFigure)) return;
  for (int i = 0; i < MessageLength; ++i) DrawGlyph(LetterFigures[i], MessageLayout[i].Kind);
}
