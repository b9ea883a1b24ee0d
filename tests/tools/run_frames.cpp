// Running wirecube-frames through posix_spawn, which needs no shell and so
// no quoting of scripts full of ';' and quotes.
#include "run_frames.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace {

std::string ReadAll(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

std::string TempFileName(const std::string& suffix) {
  static int counter = 0;
  return ::testing::TempDir() + "wirecube-frames-" + std::to_string(getpid()) + "-" + std::to_string(++counter) +
         suffix;
}

TFramesRun RunFrames(const std::vector<std::string>& arguments, const std::string& input) {
  const std::string in = TempFileName(".in");
  const std::string out = TempFileName(".out");
  const std::string err = TempFileName(".err");
  std::ofstream(in, std::ios::binary) << input;

  std::vector<std::string> words{WIRECUBE_FRAMES_EXE};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&streams, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  TFramesRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &streams, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.Status = WEXITSTATUS(status);
  } else {
    ADD_FAILURE() << "cannot start " << argv[0];
  }
  posix_spawn_file_actions_destroy(&streams);

  run.Out = ReadAll(out);
  run.Err = ReadAll(err);
  std::remove(in.c_str());
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}
