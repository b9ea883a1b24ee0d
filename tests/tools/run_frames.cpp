// Running the frame driver in this process on files standing for its
// standard streams: the same code as the executable runs, on every system.
#include "run_frames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <system_error>

#include "frames_system.h"
#include "render/Frame.h"
#include "tools/FramesMain.h"

namespace {

namespace fs = std::filesystem;

// A file standing for one of the streams, removed when done. Named, not
// made by std::tmpfile(): on Windows that puts its files in the drive's
// root under names that test processes running side by side can both pick.
class TStreamFile {
 public:
  explicit TStreamFile(const char* stream)
      : Name(TempFileName(std::string("-") + stream)), File(std::fopen(Name.c_str(), "w+b")) {}
  TStreamFile(const TStreamFile&) = delete;
  TStreamFile& operator=(const TStreamFile&) = delete;
  ~TStreamFile() {
    if (File != nullptr) std::fclose(File);
    std::remove(Name.c_str());
  }
  std::FILE* get() const { return File; }
  explicit operator bool() const { return File != nullptr; }

 private:
  std::string Name;
  std::FILE* File;
};

std::string ReadAll(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

}  // namespace

namespace {

// This test process's folder for its files, in the system's temporary
// folder under a name made up and taken at once, as mkdtemp takes one: test
// processes running side by side, of one build or of two checkouts, never
// share one, nor remove each other's files. Made when the tests start,
// removed with everything in it when they end.
class TRunFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    const std::string parent = SystemTempFolder();
    std::random_device random;
    for (int attempt = 0; attempt < 100 && Name.empty(); ++attempt) {
      char unique[16];
      std::snprintf(unique, sizeof unique, "%08x", static_cast<unsigned>(random()));
      const std::string name = parent + "wirecube-frames-" + unique;
      std::error_code error;
      if (fs::create_directory(name, error)) {
        fs::permissions(name, fs::perms::owner_all, error);
        Name = name + parent.back();
      } else if (error && error != std::errc::file_exists) {
        FAIL() << "cannot make a folder in " << parent << ": " << error.message();
      }
    }
    if (Name.empty()) FAIL() << "no free name for a folder in " << parent;
  }
  void TearDown() override {
    std::error_code ignored;
    if (!Name.empty()) fs::remove_all(Name, ignored);
  }
  // Ending in the system's separator.
  std::string Name;
};

TRunFolder* const RunFolder = static_cast<TRunFolder*>(::testing::AddGlobalTestEnvironment(new TRunFolder));

}  // namespace

std::string TempFileName(const std::string& suffix) {
  static int counter = 0;
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : test) {
    if (c == '/') c = '-';
  }
  return RunFolder->Name + test + "-" + std::to_string(++counter) + suffix;
}

namespace {

TFramesRun Run(const std::vector<std::string>& arguments, const std::string& input, std::FILE* givenIn,
               std::FILE* givenOut, std::FILE* givenErr) {
  const TStreamFile in("in");
  const TStreamFile out("out");
  const TStreamFile err("err");
  if (!in || !out || !err) {
    ADD_FAILURE() << "cannot make temporary files";
    return {};
  }
  std::fwrite(input.data(), 1, input.size(), in.get());
  std::rewind(in.get());
  // A new process would start with the program's globals as built.
  SpeedDivisor = 180;
  TFramesRun run;
  run.Status = FramesMain(arguments, givenIn != nullptr ? givenIn : in.get(), givenOut != nullptr ? givenOut : out.get(),
                          givenErr != nullptr ? givenErr : err.get());
  if (givenOut == nullptr) run.Out = ReadAll(out.get());
  if (givenErr == nullptr) run.Err = ReadAll(err.get());
  return run;
}

}  // namespace

TFramesRun RunFrames(const std::vector<std::string>& arguments, const std::string& input) {
  return Run(arguments, input, nullptr, nullptr, nullptr);
}

TFramesRun RunFramesWritingTo(std::FILE* out, std::FILE* err, const std::vector<std::string>& arguments) {
  return Run(arguments, "", nullptr, out, err);
}

TFramesRun RunFramesReading(std::FILE* in, const std::vector<std::string>& arguments) {
  return Run(arguments, "", in, nullptr, nullptr);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}
