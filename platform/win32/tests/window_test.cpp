// The main window as Windows sees it: a dialog frame around the stored
// client size at the stored place, and every control a child window of the
// class, style, parent and bounds the layout gives it.
#include <ostream>

#include "platform/win32/Win32Support.h"

#include <commctrl.h>

#include "platform/win32/tests/MainWindowTest.h"

namespace {

using MainWindow = MainWindowTest;

TEST_F(MainWindow, IsADialogFrameAroundTheStoredClientAreaAtTheStoredPlace) {
  const HWND window = MainWindowHandle();
  const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), static_cast<DWORD>(WS_CAPTION | WS_SYSMENU));
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u) << "no sizing border, no minimise or maximise box";
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 457);
  EXPECT_EQ(client.bottom, 545);
  RECT frame;
  GetWindowRect(window, &frame);
  EXPECT_EQ(frame.left, 418);
  EXPECT_EQ(frame.top, 106);
  EXPECT_EQ(WindowText(window), "=)");
}

// The core fits into the screen the frame the window reports: the one it is
// shown with, 463×570 around 457×545 at 96 dots per inch, the caption on
// top and one thickness on the other three sides.
TEST_F(MainWindow, ReportsTheMarginsOfTheFrameItIsShownWith) {
  const TFrameMargins margins = Form1->NativeWindow().FrameMargins();
  const HWND window = MainWindowHandle();
  RECT frame;
  GetWindowRect(window, &frame);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  EXPECT_EQ(margins.Left, client.x - frame.left);
  EXPECT_EQ(margins.Top, client.y - frame.top);
  EXPECT_EQ(margins.Left + 457 + margins.Right, 463);
  EXPECT_EQ(margins.Top + 545 + margins.Bottom, 570);
  EXPECT_EQ(margins.Right, margins.Left);
  EXPECT_EQ(margins.Bottom, margins.Left);
}

// Where each control stands and what it says is the core's layout (typed
// once, in the main window's layout test); here every child window must
// mirror it.
struct TExpectedControl {
  const char* Name;
  const wchar_t* Class;
  LONG Type;  // the button style, for buttons
  const char* Parent;
};

void PrintTo(const TExpectedControl& c, std::ostream* os) { *os << c.Name; }

const wchar_t kButton[] = L"Button";
const TExpectedControl kControls[] = {
    {"Image1", L"wirecube.Image", 0, "Form1"},
    {"Panel1", L"wirecube.Panel", 0, "Form1"},
    {"Image2", L"wirecube.Image", 0, "Panel1"},
    {"Button2", kButton, BS_PUSHBUTTON, "Panel1"},
    {"RadioGroup1", kButton, BS_GROUPBOX, "Panel1"},
    {"GroupBox1", kButton, BS_GROUPBOX, "Panel1"},
    {"Button1", kButton, BS_PUSHBUTTON, "GroupBox1"},
    {"Button3", kButton, BS_PUSHBUTTON, "GroupBox1"},
    {"GroupBox2", kButton, BS_GROUPBOX, "Panel1"},
    {"Button4", kButton, BS_PUSHBUTTON, "GroupBox2"},
    {"Button5", kButton, BS_PUSHBUTTON, "GroupBox2"},
};

class EachControl : public MainWindowTest, public testing::WithParamInterface<TExpectedControl> {};

TEST_P(EachControl, IsAChildWindowAsLaidOut) {
  const TExpectedControl& c = GetParam();
  const HWND control = Named(c.Name);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(CompareStringOrdinal(ClassNameOf(control).c_str(), -1, c.Class, -1, TRUE), CSTR_EQUAL)
      << Utf8FromWide(ClassNameOf(control));
  EXPECT_EQ(GetParent(control), std::string(c.Parent) == "Form1" ? MainWindowHandle() : Named(c.Parent));
  EXPECT_TRUE(StandsWhereTheCoreLaidItOut(c.Name));
  EXPECT_EQ(WindowText(control), dynamic_cast<TControl*>(Form1->FindComponent(c.Name))->Caption());
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  if (c.Class == kButton) {
    EXPECT_EQ(style & BS_TYPEMASK, c.Type);
  }
  const bool pushButton = c.Class == kButton && c.Type == BS_PUSHBUTTON;
  EXPECT_EQ((style & WS_TABSTOP) != 0, pushButton) << "only push buttons are tab stops of their own";
  const bool holdsControls = c.Type == BS_GROUPBOX || std::string(c.Name) == "Panel1";
  EXPECT_EQ((GetWindowLongW(control, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0, holdsControls)
      << "the dialog manager goes into what holds controls";
}

INSTANTIATE_TEST_SUITE_P(Layout, EachControl, testing::ValuesIn(kControls),
                         [](const testing::TestParamInfo<TExpectedControl>& info) { return info.param.Name; });

// Drawn first, an image would cover its siblings: it lies at the bottom of
// the z-order, though created first.
TEST_F(MainWindow, ImagesLieBelowEveryOtherControl) {
  for (const char* name : {"Image1", "Image2"}) {
    EXPECT_EQ(GetWindow(Named(name), GW_HWNDNEXT), nullptr) << name;
    EXPECT_NE(GetWindow(Named(name), GW_HWNDPREV), nullptr) << name;
  }
  EXPECT_EQ(GetWindow(MainWindowHandle(), GW_CHILD), Named("Panel1"));
}

// The dialog manager's own marks: one group and one tab stop for the four
// items, on the checked one.
TEST_F(MainWindow, TheAxisItemsAreOneGroupWithOneTabStopOnTheCheckedItem) {
  const HWND group = Named("RadioGroup1");
  const char* const captions[] = {"X", "Y", "Z", "ZYX"};
  int index = 0;
  for (HWND item = GetWindow(group, GW_CHILD); item != nullptr; item = GetWindow(item, GW_HWNDNEXT), ++index) {
    ASSERT_LT(index, 4);
    SCOPED_TRACE(captions[index]);
    const LONG style = GetWindowLongW(item, GWL_STYLE);
    EXPECT_EQ(WindowText(item), captions[index]);
    EXPECT_EQ(style & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    EXPECT_EQ((style & WS_GROUP) != 0, index == 0);
    EXPECT_EQ((style & WS_TABSTOP) != 0, index == 3);
    EXPECT_EQ(SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED, index == 3);
  }
  EXPECT_EQ(index, 4);
}

// With the manifest, the process has the common controls of version 6,
// whose buttons answer BCM_GETIDEALSIZE.
TEST_F(MainWindow, ButtonsAreTheCommonControlsOfVersion6) {
  SIZE ideal{};
  EXPECT_TRUE(SendMessageW(Named("Button2"), BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));
}

}  // namespace
