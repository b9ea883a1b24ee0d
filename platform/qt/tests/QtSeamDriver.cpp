// The conformance suite's driver for the Qt backend: real widgets on Qt's
// offscreen platform, real key and mouse events, and the screen read back
// from what Qt has flushed to it.
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtScale.h"
#include "platform/qt/tests/QtTestSupport.h"
#include "tests/seam/SeamDriver.h"

namespace {

QAbstractButton* ItemWidget(const TRadioGroup& group, int index) {
  return static_cast<QAbstractButton*>(static_cast<TQtControl*>(group.ItemHandle(index))->Widget());
}

TPixelBuffer FromImage(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  TPixelBuffer pixels{rgb.width(), rgb.height(), {}};
  pixels.Pixels.reserve(static_cast<size_t>(rgb.width()) * rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    pixels.Pixels.insert(pixels.Pixels.end(), row, row + rgb.width());
  }
  return pixels;
}

// Every native control of the window that may take the focus.
INativeControl* ControlOfWidget(QWidget* widget) {
  for (TComponent* component : Form1->Components()) {
    auto* control = dynamic_cast<TControl*>(component);
    if (control == nullptr) continue;
    if (control->Handle() != nullptr && WidgetOf(control) == widget) return control->Handle();
    if (auto* group = dynamic_cast<TRadioGroup*>(control)) {
      for (int i = 0; i < static_cast<int>(group->Items().size()); ++i) {
        if (ItemWidget(*group, i) == widget) return group->ItemHandle(i);
      }
    }
  }
  return nullptr;
}

class TQtSeamDriver : public ISeamDriver {
 public:
  void ShowWindow() override {
    Form1->Show();
    QWidget* window = WindowWidget();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }

  void ClickNative(INativeControl& control) override {
    auto& native = static_cast<TQtControl&>(control);
    if (native.Kind() == TNativeKind::RadioButton) {
      ClickIndicator(static_cast<QAbstractButton*>(native.Widget()));
    } else {
      QTest::mouseClick(native.Widget(), Qt::LeftButton);
    }
  }

  void PressKey(TNativeKey key) override {
    AwaitActiveWindow();
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = WindowWidget();
    switch (key) {
      case TNativeKey::Tab: QTest::keyClick(target, Qt::Key_Tab); break;
      case TNativeKey::ShiftTab: QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier); break;
      case TNativeKey::Up: QTest::keyClick(target, Qt::Key_Up); break;
      case TNativeKey::Down: QTest::keyClick(target, Qt::Key_Down); break;
      case TNativeKey::Left: QTest::keyClick(target, Qt::Key_Left); break;
      case TNativeKey::Right: QTest::keyClick(target, Qt::Key_Right); break;
      case TNativeKey::Space: QTest::keyClick(target, Qt::Key_Space); break;
      case TNativeKey::Return: QTest::keyClick(target, Qt::Key_Return); break;
    }
  }

  bool TypeAccelerator(char letter) override {
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter | 0x20) - 'a');
    QTest::keyClick(WindowWidget(), key, Qt::AltModifier);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : WindowWidget(), key);
    return true;
  }

  INativeControl* Focused() override {
    AwaitActiveWindow();
    return ControlOfWidget(QApplication::focusWidget());
  }

  bool ShowsChecked(const TRadioGroup& group, int index) override { return ItemWidget(group, index)->isChecked(); }
  bool IsTabStop(const INativeControl& control) override {
    return (static_cast<const TQtControl&>(control).Widget()->focusPolicy() & Qt::TabFocus) != 0;
  }

  void LetTimePass(int ms) override { QTest::qWait(ms); }
  void KeepBusy(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  void AnswerNextColorDialog(std::optional<TColor> choice, TColor* preselected,
                             std::function<void()> whileOpen) override {
    WhenShown<QColorDialog>([=](QColorDialog& dialog) {
      if (preselected != nullptr) *preselected = MakeColor(dialog.currentColor().red(), dialog.currentColor().green(),
                                                           dialog.currentColor().blue());
      if (whileOpen) whileOpen();
      if (!dialog.isVisible()) return;
      if (!choice) return dialog.reject();
      dialog.setCurrentColor(QColor(RedOf(*choice), GreenOf(*choice), BlueOf(*choice)));
      dialog.accept();
    });
  }

  void ChangeThenCancelNextColorDialog(TColor colour) override {
    WhenShown<QColorDialog>([=](QColorDialog& dialog) {
      const QColor chosen(RedOf(colour), GreenOf(colour), BlueOf(colour));
      dialog.setCurrentColor(chosen);
      QColorDialog::setCustomColor(0, chosen);
      dialog.reject();
    });
  }

  void AnswerNextErrorBox(std::function<void(const std::string&, const std::string&)> seen) override {
    WhenShown<QMessageBox>([=](QMessageBox& box) {
      EXPECT_EQ(box.icon(), QMessageBox::Critical);
      seen(box.windowTitle().toStdString(), box.text().toStdString());
      if (box.isVisible()) box.button(QMessageBox::Ok)->click();
    });
  }

  void CloseWindow() override { WindowWidget()->close(); }
  // What a session that logs out sends.
  void RequestEnd() override { std::raise(SIGTERM); }

  void RunLoop(std::function<void()> script) override {
    QTimer::singleShot(0, script);
    Application->Run();
  }

  // What Qt has flushed to the screen, read back from the offscreen
  // platform's copy of it; a repaint not yet handled does not show.
  TPixelBuffer ShownPixels(const TControl& control) override {
    QWidget* widget = WidgetOf(&control);
    QWidget* window = WindowWidget();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    const QPixmap shown =
        window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height());
    return FromImage(shown.toImage());
  }

  // The frame as Qt knows it once the window is shown, and its screen's
  // available geometry, both from Qt's logical units.
  std::optional<TFrameOnScreen> FrameOnScreen() override {
    QWidget* window = WindowWidget();
    const QRect frame = TQtScale::ToPixels(window->frameGeometry());
    const QRect area = TQtScale::ToPixels(window->screen()->availableGeometry());
    return TFrameOnScreen{{frame.x(), frame.y(), frame.width(), frame.height()},
                          {area.x(), area.y(), area.width(), area.height()}};
  }

  TPixelBuffer WindowIcon() override {
    const QIcon icon = WindowWidget()->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? TPixelBuffer{} : FromImage(icon.pixmap(sizes.front()).toImage());
  }

 private:
  // Keys go to the active window. The offscreen platform has no window
  // manager to activate the window again once a dialog over it has closed:
  // the user does, as with a click on its title bar.
  static void AwaitActiveWindow() {
    QWidget* window = WindowWidget();
    if (QApplication::activeModalWidget() != nullptr || window->isActiveWindow()) return;
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "the window did not become active";
  }
};

std::unique_ptr<TQtSeamDriver> TheDriver;

}  // namespace

ISeamDriver& SeamDriver() { return *TheDriver; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  AddQtTestEnvironment();
  TheDriver = std::make_unique<TQtSeamDriver>();
  const int result = RUN_ALL_TESTS();
  TheDriver.reset();
  return result;
}
