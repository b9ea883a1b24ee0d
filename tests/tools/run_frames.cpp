// Running the frame driver in this process on files standing for its
// standard streams: the same code as the executable runs, on every system.
#include "run_frames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>

#include "render/Frame.h"
#include "tools/FramesMain.h"

namespace {

using TFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

TFile TempFile() { return TFile(std::tmpfile(), &std::fclose); }

std::string ReadAll(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

}  // namespace

std::string TempFileName(const std::string& suffix) {
  static int counter = 0;
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : test) {
    if (c == '/') c = '-';
  }
  return ::testing::TempDir() + "wirecube-frames-" + test + "-" + std::to_string(++counter) + suffix;
}

TFramesRun RunFrames(const std::vector<std::string>& arguments, const std::string& input) {
  const TFile in = TempFile();
  const TFile out = TempFile();
  const TFile err = TempFile();
  if (!in || !out || !err) {
    ADD_FAILURE() << "cannot make temporary files";
    return {};
  }
  std::fwrite(input.data(), 1, input.size(), in.get());
  std::rewind(in.get());
  // A new process would start with the program's globals as built.
  SpeedDivisor = 180;
  TFramesRun run;
  run.Status = FramesMain(arguments, in.get(), out.get(), err.get());
  run.Out = ReadAll(out.get());
  run.Err = ReadAll(err.get());
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}
