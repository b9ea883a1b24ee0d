// The main window as Qt widgets: each control a real widget of the right
// class, parent, place, caption and state; the window's frame, size,
// colour and font; the focus order.
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "platform/qt/tests/WidgetTest.h"

namespace {

QWidget* WidgetNamed(const std::string& name) {
  if (name == Form1->Name()) return WindowWidget();
  return WidgetOf(dynamic_cast<TControl*>(Form1->FindComponent(name)));
}

QString TextOf(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
  return {};
}

QColor BtnFace() {
  const TColor c = Application->Native().SystemColor(scBtnFace);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// Where each control stands and what it says is the core's layout (typed
// once, in the main window's layout test); here every widget must mirror it.
struct TControlRow {
  const char* Name;
  const char* QtClass;
  const char* Parent;
};

const TControlRow kControls[] = {
    {"Image1", "QWidget", "Form1"},          {"Panel1", "QFrame", "Form1"},
    {"Image2", "QWidget", "Panel1"},         {"Button2", "QPushButton", "Panel1"},
    {"RadioGroup1", "QGroupBox", "Panel1"},  {"GroupBox1", "QGroupBox", "Panel1"},
    {"Button1", "QPushButton", "GroupBox1"}, {"Button3", "QPushButton", "GroupBox1"},
    {"GroupBox2", "QGroupBox", "Panel1"},    {"Button4", "QPushButton", "GroupBox2"},
    {"Button5", "QPushButton", "GroupBox2"},
};

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, EveryControlIsAWidgetWhereTheCoreLaidItOut) {
  for (const TControlRow& row : kControls) {
    SCOPED_TRACE(row.Name);
    const auto* control = dynamic_cast<TControl*>(Form1->FindComponent(row.Name));
    ASSERT_NE(control, nullptr);
    QWidget* widget = WidgetNamed(row.Name);
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), row.QtClass);
    EXPECT_EQ(widget->parentWidget(), WidgetNamed(row.Parent));
    EXPECT_EQ(widget->geometry(), QRect(control->Left(), control->Top(), control->Width(), control->Height()));
    EXPECT_EQ(TextOf(widget), QString::fromUtf8(control->Caption()));
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(widget->isEnabled());
  }
}

TEST_F(LayoutTest, TheRadioGroupHoldsFourRadioButtonsWithZYXChosen) {
  TRadioGroup* group = Form1->RadioGroup1;
  const char* const captions[] = {"X", "Y", "Z", "ZYX"};
  ASSERT_EQ(group->Items().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(captions[i]);
    auto* radio = qobject_cast<QRadioButton*>(static_cast<TQtControl*>(group->ItemHandle(i))->Widget());
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->parentWidget(), WidgetOf(group));
    const TRadioGroup::TItemBounds b = group->ItemBounds(i);
    EXPECT_EQ(radio->geometry(), QRect(b.Left, b.Top, b.Width, b.Height));
    EXPECT_EQ(radio->text(), captions[i]);
    EXPECT_EQ(radio->isChecked(), i == 3);
    EXPECT_TRUE(radio->isVisible());
  }
}

TEST_F(LayoutTest, TheWindowIsAFixedDialogFrameFittedToTheScreen) {
  QWidget* window = WindowWidget();
  EXPECT_TRUE(window->isWindow());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "=)");
  // The stored client size, unscaled: the font measures 13 here as where
  // the layout was made.
  EXPECT_EQ(Application->Native().TextHeight({"MS Sans Serif", -11, 0}), 13);
  EXPECT_EQ(Application->Native().PixelsPerInch(), 96);
  EXPECT_EQ(window->size(), QSize(457, 545));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  // The designed corner is (418, 106); the offscreen screen is 800 × 800
  // and its frames 2 pixels each side: 461 wide, the frame would pass the
  // screen's right edge there, and is moved left just enough. Down, it fits.
  EXPECT_EQ(window->pos(), QPoint(339, 106));
  EXPECT_EQ(window->frameGeometry().size(), QSize(461, 549));
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(LayoutTest, ColoursAndFontComeFromTheScheme) {
  EXPECT_EQ(BtnFace(), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(Application->Native().SystemColor(scWindowText), 0u);  // black in Qt's default scheme
  EXPECT_EQ(WindowWidget()->palette().color(QPalette::Window), BtnFace());
  for (const char* name : {"Button2", "RadioGroup1", "Button5"}) {
    const QFontInfo font(WidgetNamed(name)->font());
    EXPECT_EQ(font.family(), "DejaVu Sans") << name;
    EXPECT_EQ(font.pixelSize(), 11) << name;
  }
}

TEST_F(LayoutTest, TheRaisedPanelCoversTheImage) {
  auto* panel = qobject_cast<QFrame*>(WidgetNamed("Panel1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->frameShape(), QFrame::Panel);
  EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
  EXPECT_EQ(panel->lineWidth(), 1);
  EXPECT_TRUE(panel->autoFillBackground());
  // Later in the list of children is higher up.
  const QObjectList& stack = WindowWidget()->children();
  EXPECT_LT(stack.indexOf(WidgetNamed("Image1")), stack.indexOf(panel));
}

}  // namespace
