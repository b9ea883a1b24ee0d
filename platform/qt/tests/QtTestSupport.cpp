// The Qt backend's tests' shared helpers.
#include "platform/qt/tests/QtTestSupport.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtWindow.h"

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
    // In the test's TMPDIR, under a name no other test process has.
    std::string pattern = testing::TempDir() + "wirecube-qt-XXXXXX";
    Home = mkdtemp(pattern.data());
    UseHome(MakeHome(Home));
    Platform = std::make_unique<TApplicationScope>();
  }
  void TearDown() override {
    Platform.reset();
    fs::remove_all(Home);
  }

 private:
  fs::path Home;
  std::unique_ptr<TApplicationScope> Platform;
};

}  // namespace

void AddQtTestEnvironment() { testing::AddGlobalTestEnvironment(new TQtEnvironment); }

QWidget* WidgetOf(const TControl* control) { return static_cast<TQtControl*>(control->Handle())->Widget(); }

QWidget* WindowWidget() { return static_cast<TQtWindow&>(Form1->NativeWindow()).Widget(); }

void Click(const TControl* control) { QTest::mouseClick(WidgetOf(control), Qt::LeftButton); }

void ClickIndicator(QAbstractButton* radio) {
  QStyleOptionButton option;
  option.initFrom(radio);
  const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
  QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

void WhenShownImpl(const QMetaObject& type, std::function<void(QWidget&)> action) {
  // Polls, since the widget appears only once the click's handler has
  // entered the modal loop; gives up after five seconds.
  auto* poll = new QTimer;
  auto attempts = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, attempts, &type, action] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible() && widget->metaObject()->inherits(&type)) {
        poll->deleteLater();
        poll->stop();
        action(*widget);
        return;
      }
    }
    if (++*attempts == 500) {
      ADD_FAILURE() << "no " << type.className() << " was shown";
      poll->stop();
      poll->deleteLater();
    }
  });
  poll->start(10);
}
