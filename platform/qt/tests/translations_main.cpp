// The translation tests' entry: Qt on the offscreen platform for the whole
// run, in the language the process was started in.
#include <gtest/gtest.h>

#include "platform/qt/tests/QtTestSupport.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  AddQtTestEnvironment();
  return RUN_ALL_TESTS();
}
