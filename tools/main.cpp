// wirecube-frames: plays a script of user actions on wirecube's main window
// without a screen and writes every frame it draws; see --help.
#include <cstdio>

#include "tools/FramesMain.h"
#include "tools/System.h"

int main(int argc, char** argv) {
  PrepareStandardStreams();
  RemoveUnfinishedFilesOnInterruption();
  return FramesMain(ProgramArguments(argc, argv), stdin, stdout, stderr);
}
