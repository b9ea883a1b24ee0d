// The colour dialogs and the error box, driven from inside their modal
// loops, and the timer ticking on meanwhile.
#include <QColorDialog>
#include <QMessageBox>
#include <QTest>

#include "platform/core/Exception.h"
#include "tests/widget/WidgetTest.h"

namespace {

using DialogsTest = WidgetTest;

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// How many pixels of the last frame have this colour.
int PixelsOf(TColor color) {
  const TCanvas& canvas = *Form1->Image1->Canvas();
  int count = 0;
  for (int y = 0; y < canvas.Pixels().Height; ++y) {
    for (int x = 0; x < canvas.Pixels().Width; ++x) count += canvas.PixelColor(x, y) == color;
  }
  return count;
}

TEST_F(DialogsTest, EachColourButtonOpensQtsDialogWithItsColour) {
  struct {
    TButton* TForm1::*Button;
    TColorDialog* TForm1::*Dialog;
    TColor Before;
    TColor Chosen;
    bool Ok;
    TColor After;
  } const cases[] = {
      {&TForm1::Button4, &TForm1::ColorDialog1, clNavy, MakeColor(0, 128, 0), true, MakeColor(0, 128, 0)},
      {&TForm1::Button5, &TForm1::ColorDialog2, clYellow, MakeColor(255, 0, 255), false, clYellow},
      {&TForm1::Button5, &TForm1::ColorDialog2, clYellow, MakeColor(12, 34, 56), true, MakeColor(12, 34, 56)},
  };
  for (const auto& c : cases) {
    int shown = 0;
    WhenShown<QColorDialog>([&](QColorDialog& dialog) {
      ++shown;
      EXPECT_EQ(dialog.parentWidget(), WindowWidget());
      EXPECT_TRUE(dialog.isModal());
      EXPECT_TRUE(dialog.testOption(QColorDialog::DontUseNativeDialog));
      EXPECT_EQ(dialog.currentColor(), ToQColor(c.Before));
      dialog.setCurrentColor(ToQColor(c.Chosen));
      c.Ok ? dialog.accept() : dialog.reject();
    });
    Click(Form1->*c.Button);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ((Form1->*c.Dialog)->Color(), c.After);
  }
  // The next frame: the chosen background, the cube in its chosen colour.
  Click(Form1->Button2);
  TTickCounter ticks;
  ASSERT_TRUE(WaitForTicks(ticks, 1));
  EXPECT_EQ(Form1->Image1->Canvas()->PixelColor(0, 0), MakeColor(0, 128, 0));
  EXPECT_GT(PixelsOf(MakeColor(12, 34, 56)), 500);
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

TEST_F(DialogsTest, FramesGoOnBehindAnOpenColourDialog) {
  Click(Form1->Button2);
  TTickCounter ticks;
  int drawnMeanwhile = 0;
  WhenShown<QColorDialog>([&](QColorDialog& dialog) {
    const int before = ticks.Count;
    EXPECT_TRUE(WaitForTicks(ticks, before + 2));
    drawnMeanwhile = ticks.Count - before;
    dialog.reject();
  });
  Click(Form1->Button4);
  EXPECT_GE(drawnMeanwhile, 2);
  // Each of those frames reached the screen: the image shows the canvas.
  const QImage shown = WidgetOf(Form1->Image1)->grab(QRect(0, 0, 1, 1)).toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), ToQColor(clNavy));
}

// An exception in a handler is shown in the error box; the program, and
// its timer, go on.
TEST_F(DialogsTest, AnErrorInAHandlerIsShownAndTheTimerGoesOn) {
  Click(Form1->Button2);
  TTickCounter ticks;
  Form1->Button1->OnClick = [](TObject*) { throw Exception("boom"); };
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  int ticksDuringBox = 0;
  WhenShown<QMessageBox>([&](QMessageBox& box) {
    caption = box.windowTitle();
    text = box.text();
    icon = box.icon();
    buttons = box.standardButtons();
    const int before = ticks.Count;
    WaitForTicks(ticks, before + 1);
    ticksDuringBox = ticks.Count - before;
    box.button(QMessageBox::Ok)->click();
  });
  Click(Form1->Button1);
  EXPECT_EQ(caption.toStdString(), Application->Title());
  EXPECT_EQ(caption, "widget_tests");
  EXPECT_EQ(text, "boom.");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons, QMessageBox::Ok);
  EXPECT_GE(ticksDuringBox, 1);
  EXPECT_TRUE(WaitForTicks(ticks, ticks.Count + 2));
}

}  // namespace
