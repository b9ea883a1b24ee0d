// Qt keeps colour dialogs' custom colours in the user's QtProject.conf,
// read when they are first used and written at exit. The program must do
// neither: its dialogs keep their own. Exit is part of it, so a child
// process plays the program: one colour dialog closed with OK and a new
// custom colour, then the window closed; the test then looks at the home
// directory it ran in.
#include <sys/wait.h>

#include <QColorDialog>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/qt/tests/Settings.h"
#include "platform/qt/tests/WidgetTest.h"

namespace fs = std::filesystem;

int RunSettingsChild(const char* home) {
  UseHome(home);
  TApplicationScope platform;
  // Qt has read its settings by the first look at its custom colours.
  bool seededShown = false;
  for (int i = 0; i < QColorDialog::customCount(); ++i) seededShown |= QColorDialog::customColor(i) != QColor(Qt::white);
  Application->CreateForm(Form1);
  QTimer::singleShot(0, [] {
    WhenShown<QColorDialog>([](QColorDialog& dialog) {
      QColorDialog::setCustomColor(0, QColor(1, 2, 3));
      dialog.accept();
    });
    Click(Form1->Button4);
    WindowWidget()->close();
  });
  Application->Run();
  // Returning runs the exit that would write the settings back.
  if (seededShown) return 3;
  return Form1->ColorDialog1->CustomColors()[0] == MakeColor(1, 2, 3) ? 0 : 4;
}

TEST(QtSettings, TheUsersFileIsNeitherReadNorWritten) {
  const fs::path home = MakeHome(fs::path(std::getenv("HOME")) / "settings-child");
  const std::string command =
      "'" + fs::read_symlink("/proc/self/exe").string() + "' " + kSettingsChildFlag + " '" + home.string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: the seeded custom colours were read; 4: the dialog did not run";

  std::ifstream file(home / ".config" / "QtProject.conf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), kSeededSettings);
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(home / ".config")) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"QtProject.conf"});
}
