// The scene's storage and its build.
#include "scene/Scene.h"

TFigure CubeFigure{};
TFigure LetterFigures[MessageLength]{};

void BuildScene() {
  BuildCube(CubeFigure);
  for (int i = 0; i < MessageLength; ++i) {
    const TLayoutEntry& entry = MessageLayout[i];
    BuildGlyph(LetterFigures[i], entry.Kind, entry.tx, entry.ty, entry.tz);
  }
}
