// The widget tests' entry. Qt must be set up before any test runs and torn
// down before exit, on the offscreen platform and with a home directory of
// the tests' own, whose Qt settings file holds custom colours that no
// dialog of ours may show. The same executable also plays the program for
// the settings test (see settings_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Application.h"
#include "platform/qt/QtBackend.h"
#include "tests/widget/Settings.h"

namespace fs = std::filesystem;

fs::path MakeHome(const fs::path& home) {
  fs::create_directories(home / ".config");
  std::ofstream(home / ".config" / "QtProject.conf") << kSeededSettings;
  return home;
}

void UseHome(const fs::path& home) {
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  const fs::path runtime = home / "runtime";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  // Also the platform when the executable runs outside CTest.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

namespace {

class TQtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/wirecube-widget-XXXXXX";
    Home = mkdtemp(pattern);
    UseHome(MakeHome(Home));
    Application->Initialize();
  }
  void TearDown() override {
    TQtApp::Instance().Shutdown();
    fs::remove_all(Home);
  }

 private:
  fs::path Home;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == kSettingsChildFlag) return RunSettingsChild(argv[2]);
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new TQtEnvironment);
  return RUN_ALL_TESTS();
}
