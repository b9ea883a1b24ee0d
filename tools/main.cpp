// wirecube-frames: plays a script of user actions on wirecube's main window
// without a screen and writes every frame it draws; see --help.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/FramesMain.h"
#include "tools/StandardStreams.h"

int main(int argc, char** argv) {
  PrepareStandardStreams();
  return FramesMain(std::vector<std::string>(argv + 1, argv + argc), stdin, stdout, stderr);
}
