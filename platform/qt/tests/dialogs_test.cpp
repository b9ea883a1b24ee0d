// The colour dialog and the error box as Qt widgets: Qt's own dialog with
// each dialog's own custom colours, and a critical message box.
#include <QColorDialog>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "platform/core/Exception.h"
#include "platform/qt/tests/WidgetTest.h"

namespace {

using DialogsTest = WidgetTest;

// Qt's own dialog, modal over the window, on every desktop alike.
TEST_F(DialogsTest, TheColourDialogIsQtsOwnModalOverTheWindow) {
  bool shown = false;
  WhenShown<QColorDialog>([&](QColorDialog& dialog) {
    shown = true;
    EXPECT_EQ(dialog.parentWidget(), WindowWidget());
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(dialog.testOption(QColorDialog::DontUseNativeDialog));
    dialog.reject();
  });
  Click(Form1->Button4);
  EXPECT_TRUE(shown);
}

// Qt has one set of custom colours for the whole process; each of ours
// keeps its own, and takes on changes only on OK.
TEST_F(DialogsTest, EachColourDialogKeepsItsOwnCustomColours) {
  auto open = [](TButton* button, int slot, QColor expected, QColor added, bool ok) {
    WhenShown<QColorDialog>([=](QColorDialog& dialog) {
      EXPECT_EQ(QColorDialog::customColor(slot), expected);
      QColorDialog::setCustomColor(slot, added);
      ok ? dialog.accept() : dialog.reject();
    });
    Click(button);
  };
  const QColor white(Qt::white);
  open(Form1->Button4, 0, white, QColor(1, 2, 3), true);
  EXPECT_EQ(Form1->ColorDialog1->CustomColors()[0], MakeColor(1, 2, 3));
  open(Form1->Button5, 0, white, QColor(4, 5, 6), false);
  EXPECT_EQ(Form1->ColorDialog2->CustomColors()[0], clWhite);
  open(Form1->Button5, 0, white, QColor(7, 8, 9), true);
  open(Form1->Button4, 0, QColor(1, 2, 3), white, false);
  open(Form1->Button5, 0, QColor(7, 8, 9), white, false);
  EXPECT_EQ(Form1->ColorDialog1->CustomColors()[0], MakeColor(1, 2, 3));
  EXPECT_EQ(Form1->ColorDialog2->CustomColors()[0], MakeColor(7, 8, 9));
}

// The error box is a critical message box with only an OK button, its text
// shown as it is.
TEST_F(DialogsTest, TheErrorBoxIsACriticalMessageBoxWithOk) {
  Form1->Button1->OnClick = [](TObject*) { throw Exception("<b>boom</b>"); };
  bool shown = false;
  WhenShown<QMessageBox>([&](QMessageBox& box) {
    shown = true;
    EXPECT_EQ(box.windowTitle(), "widget_tests");
    EXPECT_EQ(box.text(), "<b>boom</b>.");
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    box.button(QMessageBox::Ok)->click();
  });
  Click(Form1->Button1);
  EXPECT_TRUE(shown);
}

// Every window of ours is of fixed size. Its frame asks for no minimise
// or maximise box, and a state that would size it is refused, whether the
// program asks for it (as Qt's own title bar does on Wayland) or the
// window system reports it. The window is back in its normal state, at its
// size, and the program goes on.
void CheckKeepsItsSize(QWidget& window) {
  EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  QWindow& handle = *window.windowHandle();
  const QSize size = window.size();
  auto normal = [&] { return handle.windowStates() == Qt::WindowNoState; };
  for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
    handle.setWindowStates(state);
    EXPECT_TRUE(QTest::qWaitFor(normal, 2000)) << "asked for by the program: " << state;
    QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(&handle, state);
    EXPECT_TRUE(QTest::qWaitFor(normal, 2000)) << "reported by the window system: " << state;
    EXPECT_EQ(window.size(), size);
  }
}

TEST_F(DialogsTest, NoWindowOfOursCanBeMaximisedOrMadeFullScreen) {
  {
    SCOPED_TRACE("the main window");
    CheckKeepsItsSize(*WindowWidget());
  }

  bool shown = false;
  WhenShown<QColorDialog>([&](QColorDialog& dialog) {
    SCOPED_TRACE("the colour dialog");
    shown = true;
    CheckKeepsItsSize(dialog);
    dialog.reject();
  });
  Click(Form1->Button4);
  EXPECT_TRUE(shown);

  shown = false;
  Form1->Button1->OnClick = [](TObject*) { throw Exception("boom"); };
  WhenShown<QMessageBox>([&](QMessageBox& box) {
    SCOPED_TRACE("the error box");
    shown = true;
    CheckKeepsItsSize(box);
    box.button(QMessageBox::Ok)->click();
  });
  Click(Form1->Button1);
  EXPECT_TRUE(shown);
}

}  // namespace
