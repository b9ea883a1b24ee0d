// The scene: the cube and the message's glyphs, turned in place every frame.
#pragma once

#include "scene/Figure.h"
#include "scene/MessageLayout.h"

// Program-lifetime figures holding the current, turned coordinates. They are
// zero-filled until the first build.
extern TFigure CubeFigure;
extern TFigure LetterFigures[MessageLength];

// Rebuilds all 21 figures from constants, in the initial orientation.
void BuildScene();
