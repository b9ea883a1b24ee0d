// The widget tests' entry: Qt on the offscreen platform for the whole run,
// in a home directory of the tests' own whose Qt settings file holds custom
// colours that no dialog of ours may show. The same executable also plays
// the program for the settings test (see settings_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/tests/QtTestSupport.h"
#include "platform/qt/tests/Settings.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == kSettingsChildFlag) return RunSettingsChild(argv[2]);
  testing::InitGoogleTest(&argc, argv);
  AddQtTestEnvironment();
  return RUN_ALL_TESTS();
}
