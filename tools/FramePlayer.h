// Playing a script on the program's real main window, without a screen.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/FrameScript.h"

struct TPlaySettings {
  bool Vertices = false;  // write the scene's vertices after each frame
  std::string PngFile;    // empty: no picture
  std::string GifFile;    // empty: no animation
};

// Creates the main window as the program does, runs its event loop on the
// headless backend and plays the script's actions in it as a user would,
// writing each frame to out and each error the program shows to err. The
// script has been checked. Returns the exit status: 0, or 1 when the output,
// the picture or the animation could not be made or written, which ends the
// run at once. Throws if the program itself fails, which a correct build
// never does.
int PlayScript(std::string_view script, const TPlaySettings& settings, std::FILE* out, std::FILE* err);
