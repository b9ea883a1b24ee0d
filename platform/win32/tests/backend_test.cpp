// The Win32 backend at its edges with the system: a tick already in the
// queue when its timer goes, a quit message from elsewhere, and what the
// colour dialog and the error box get and give.
#include "platform/win32/Win32Window.h"
#include "platform/win32/tests/MainWindowTest.h"

namespace {

struct TCountingSink : INativeEventSink {
  void NativeEvent() noexcept override { ++Count; }
  int Count = 0;
};

// Windows leaves a WM_TIMER that is already in the queue there when its
// timer is killed (Wine takes it out): taken out and put back here, it
// stands for one.
TEST(Timer, ATickAlreadyQueuedWhenItsTimerGoesIsNotDelivered) {
  TCountingSink ticks;
  auto timer = Application->Native().MakeTimer(10, ticks);
  MSG tick{};
  for (int waited = 0; !PeekMessageW(&tick, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE) && waited < 2000; waited += 5) {
    Sleep(5);
  }
  ASSERT_EQ(tick.message, static_cast<UINT>(WM_TIMER));
  timer.reset();
  PostMessageW(tick.hwnd, tick.message, tick.wParam, tick.lParam);
  PumpFor(100);
  EXPECT_EQ(ticks.Count, 0);
  timer = Application->Native().MakeTimer(10, ticks);
  PumpFor(200);
  EXPECT_GT(ticks.Count, 0) << "a new timer ticks";
}

// A WM_QUIT that another program or a library posts is the program being
// asked to end: the loop goes on until the core says so, which it does by
// taking the window down.
using Boundaries = MainWindowTest;

TEST_F(Boundaries, AQuitMessageFromElsewhereEndsTheProgramThroughTheCore) {
  PostQuitMessage(3);
  Application->Run();
  EXPECT_EQ(Application->MainForm(), nullptr);
  Form1 = nullptr;
}

// The short form (the fields hidden until "Define Custom Colors"), and the
// custom colours handed in and back: "Add to Custom Colors" fills the
// first box, and the others come back as they went in.
TEST_F(Boundaries, TheColourDialogOpensShortAndHandsTheCustomColoursInAndBack) {
  TCustomColors custom;
  custom.fill(clWhite);
  custom[5] = MakeColor(1, 2, 3);
  bool shortForm = false;
  WhenDialogShown(IsColourDialog, [&](HWND dialog) {
    shortForm = !IsWindowVisible(GetDlgItem(dialog, kRedField));
    SetDlgItemInt(dialog, kRedField, 10, FALSE);
    SetDlgItemInt(dialog, kGreenField, 20, FALSE);
    SetDlgItemInt(dialog, kBlueField, 30, FALSE);
    SendMessageW(GetDlgItem(dialog, kAddToCustomColours), BM_CLICK, 0, 0);
    SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  });
  TColor color = clNavy;
  EXPECT_TRUE(Application->Native().PickColor(&Form1->NativeWindow(), color, custom));
  EXPECT_TRUE(shortForm);
  EXPECT_EQ(color, MakeColor(10, 20, 30));
  EXPECT_EQ(custom[0], MakeColor(10, 20, 30));
  EXPECT_EQ(custom[5], MakeColor(1, 2, 3));
  EXPECT_EQ(custom[15], clWhite);
}

TEST_F(Boundaries, TheErrorBoxShowsTheTextAndCaptionWithAnErrorIconAndOkAlone) {
  std::string caption;
  std::string text;
  HICON icon = nullptr;
  bool cancel = true;
  WhenDialogShown(IsMessageBox, [&](HWND box) {
    caption = WindowText(box);
    text = WindowText(GetDlgItem(box, 0xFFFF));
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      if (const auto shown = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0))) icon = shown;
    }
    cancel = GetDlgItem(box, IDCANCEL) != nullptr;
    SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  });
  Application->Native().ShowError("Куб", "Не вышло & всё.");
  EXPECT_EQ(caption, "Куб");
  EXPECT_EQ(text, "Не вышло & всё.");
  EXPECT_EQ(icon, LoadIconW(nullptr, IDI_ERROR));
  EXPECT_FALSE(cancel);
}

}  // namespace
