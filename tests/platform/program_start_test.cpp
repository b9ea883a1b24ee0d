// The platform's start and end around the program's entry, on a backend of
// the test's own: a start the system refuses, the order of the end, and a
// failure while ending, each reported and ended with a status other than 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/ProgramEntry.h"

namespace {

std::vector<std::string> Events;
bool RefuseToStart = false;
bool FailWhileEnding = false;

// Called where nothing may be thrown (a destructor): what a failing end
// looks like.
[[noreturn]] void Fail() { throw std::runtime_error("the display went away"); }

class TTestApp : public INativeApp {
 public:
  ~TTestApp() override {
    Events.push_back("backend gone");
    if (FailWhileEnding) Fail();
  }
  std::string ExecutableTitle() override { return "test"; }
  TColor SystemColor(TSystemColorIndex) override { return 0; }
  int PixelsPerInch() override { return 96; }
  int TextHeight(const TFontSpec&) override { return 13; }
  bool WorkAreaAt(int, int, TScreenArea&) override { return false; }
  bool SystemPlacesWindows() override { return false; }
  std::string_view EmbeddedResource(std::string_view) override { return {}; }
  std::unique_ptr<INativeWindow> MakeWindow(INativeEventSink&, INativeKeySink&) override { throw Exception("no windows"); }
  std::unique_ptr<INativeControl> MakeControl(TNativeKind, INativeWindow&, INativeControl*,
                                              INativeEventSink&) override {
    throw Exception("no controls");
  }
  std::unique_ptr<INativeTimer> MakeTimer(int, INativeEventSink&) override { throw Exception("no timers"); }
  bool PickColor(INativeWindow*, TColor&, TCustomColors&) override { return false; }
  void ShowError(const std::string&, const std::string& text) override { Events.push_back("error: " + text); }
  void RunLoop() override {}
  void Quit() override {}
};

}  // namespace

std::unique_ptr<INativeApp> CreateNativeApp(INativeEventSink&) {
  if (RefuseToStart) throw Exception("Cannot open the display");
  return std::make_unique<TTestApp>();
}

void ReportFatalError(const std::string& text) noexcept {
  Events.push_back("fatal: " + text);
  std::fprintf(stderr, "fatal: %s\n", text.c_str());
}

int WIRECUBE_ENTRY_CALL WinMain(TEntryInstance, TEntryInstance, TEntryCommandLine commandLine, int showCommand) {
  Events.push_back(std::string("entry ") + commandLine + " " + std::to_string(showCommand) +
                   (Application != nullptr ? " with the application" : " alone"));
  return 7;
}

namespace {

class ProgramStart : public testing::Test {
 protected:
  void SetUp() override {
    Events.clear();
    RefuseToStart = false;
    FailWhileEnding = false;
  }
};

char kCommandLine[] = "args";

TEST_F(ProgramStart, RunsTheEntryBetweenTheStartAndTheEndAndReturnsItsStatus) {
  EXPECT_EQ(RunProgram(nullptr, kCommandLine, 5), 7);
  EXPECT_EQ(Events, (std::vector<std::string>{"entry args 5 with the application", "backend gone"}));
  EXPECT_EQ(Application, nullptr);
}

TEST_F(ProgramStart, AStartTheSystemRefusesIsReportedAndEndsWithStatusOne) {
  RefuseToStart = true;
  EXPECT_EQ(RunProgram(nullptr, kCommandLine, 1), 1);
  EXPECT_EQ(Events, (std::vector<std::string>{"fatal: The program could not start: Cannot open the display."}));
  EXPECT_EQ(Application, nullptr);
}

TEST_F(ProgramStart, AFailureWhileEndingIsReportedAndEndsTheProgramAbnormally) {
#if GTEST_HAS_DEATH_TEST
  FailWhileEnding = true;
  EXPECT_DEATH(RunProgram(nullptr, kCommandLine, 1), "fatal: The program failed while ending\\.");
#else
  GTEST_SKIP() << "this system runs no second process to watch it end (no death tests)";
#endif
}

}  // namespace
