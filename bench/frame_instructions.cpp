// Frames for callgrind to count: bench/instructions.sh runs this under
// valgrind and counts the instructions executed inside DrawFrame alone.
//   frame_instructions X|Y|Z|ZYX FRAMES
// draws FRAMES frames about that axis after a start.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "render/Frame.h"
#include "scene/Scene.h"

int main(int argc, char** argv) {
  const char* const axes[] = {"X", "Y", "Z", "ZYX"};
  int mode = -1;
  for (int i = 0; i < 4 && argc > 1; ++i) {
    if (std::strcmp(argv[1], axes[i]) == 0) mode = i;
  }
  const int frames = argc > 2 ? std::atoi(argv[2]) : 0;
  if (mode < 0 || frames <= 0 || argc > 3) {
    std::fprintf(stderr, "usage: frame_instructions X|Y|Z|ZYX FRAMES\n");
    return 2;
  }
  TApplicationScope platform;
  Application->CreateForm(Form1);
  Form1->Image1->Canvas();  // made here, so that no frame counts its making
  Form1->RadioGroup1->SetItemIndex(mode);
  BuildScene();
  for (int i = 0; i < frames; ++i) DrawFrame();
  return 0;
}
