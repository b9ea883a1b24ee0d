// Running wirecube-frames as a user would, with its standard streams in
// files.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct TFramesRun {
  int Status = -1;  // the exit status
  std::string Out;
  std::string Err;
};

// Runs wirecube-frames with these arguments and input on standard input.
TFramesRun RunFrames(const std::vector<std::string>& arguments, const std::string& input = "");
// The same with standard output going to out and standard error to err
// where they are given; Out or Err is then empty.
TFramesRun RunFramesWritingTo(std::FILE* out, std::FILE* err, const std::vector<std::string>& arguments);
// The same with standard input reading in.
TFramesRun RunFramesReading(std::FILE* in, const std::vector<std::string>& arguments);

// A new file name in a folder of this test process's own, made in the
// test's temporary folder when the tests start and removed when they end;
// the caller removes the file.
std::string TempFileName(const std::string& suffix);

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);
