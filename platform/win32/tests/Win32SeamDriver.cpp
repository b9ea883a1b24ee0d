// The conformance suite's driver for the Win32 backend: the real windows,
// keys along the dialog manager's path, clicks as the button control takes
// them (BM_CLICK), dialogs answered from a thread timer inside their own
// loops, and the screen read back from the window's surface.
#include <memory>
#include <utility>
#include <vector>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/win32/Win32App.h"
#include "platform/win32/Win32Controls.h"
#include "platform/win32/tests/Win32TestSupport.h"
#include "tests/seam/SeamDriver.h"
#include "tests/support/Waiting.h"

namespace {

std::function<void()> LoopScript;

void CALLBACK RunLoopScript(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const std::function<void()> script = std::move(LoopScript);
  script();
}

WORD VirtualKeyOf(TNativeKey key) {
  switch (key) {
    case TNativeKey::Tab:
    case TNativeKey::ShiftTab: return VK_TAB;
    case TNativeKey::Up: return VK_UP;
    case TNativeKey::Down: return VK_DOWN;
    case TNativeKey::Left: return VK_LEFT;
    case TNativeKey::Right: return VK_RIGHT;
    case TNativeKey::Space: return VK_SPACE;
    case TNativeKey::Return: return VK_RETURN;
  }
  return VK_SPACE;
}

class TWin32SeamDriver : public ISeamDriver {
 public:
  // Shown, active, with the focus on a control and every paint done.
  void ShowWindow() override {
    Form1->Show();
    const HWND window = MainWindowHandle();
    Within(5000, [window] { return GetActiveWindow() == window && GetFocus() != nullptr; });
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpPending();
    EXPECT_EQ(GetActiveWindow(), window);
  }

  void ClickNative(INativeControl& control) override { SendMessageW(HandleOf(&control), BM_CLICK, 0, 0); }

  void PressKey(TNativeKey key) override { PressVirtualKey(VirtualKeyOf(key), key == TNativeKey::ShiftTab); }

  // The characters the keyboard makes of Alt+letter and of the letter
  // alone, which the dialog manager takes for accelerators.
  bool TypeAccelerator(char letter) override {
    const auto character = static_cast<WPARAM>(letter | 0x20);
    const HWND target = GetFocus() != nullptr ? GetFocus() : MainWindowHandle();
    PostMessageW(target, WM_SYSCHAR, character, 1 | 1 << 29);
    PumpPending();
    PostMessageW(GetFocus() != nullptr ? GetFocus() : MainWindowHandle(), WM_CHAR, character, 1);
    PumpPending();
    return true;
  }

  INativeControl* Focused() override { return TWin32Control::FromHandle(GetFocus()); }

  bool ShowsChecked(const TRadioGroup& group, int index) override {
    return SendMessageW(HandleOf(group.ItemHandle(index)), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  bool IsTabStop(const INativeControl& control) override {
    return (GetWindowLongW(HandleOf(&control), GWL_STYLE) & WS_TABSTOP) != 0;
  }

  void LetTimePass(int ms) override { PumpFor(ms); }
  // Windows keeps a WM_TIMER that a busy handler's own look at the queue
  // has made there, even once the timer is killed; Wine takes it out. Taken
  // out and posted again, the ticks that fell due stay, as on Windows.
  void KeepBusy(int ms) override {
    Sleep(static_cast<DWORD>(ms));
    std::vector<MSG> due;
    MSG tick;
    while (PeekMessageW(&tick, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) due.push_back(tick);
    for (const MSG& queued : due) PostMessageW(queued.hwnd, queued.message, queued.wParam, queued.lParam);
  }

  void AnswerNextColorDialog(std::optional<TColor> choice, TColor* preselected,
                             std::function<void()> whileOpen) override {
    WhenDialogShown(IsColourDialog, [=](HWND dialog) {
      if (preselected != nullptr) {
        *preselected = MakeColor(static_cast<std::uint8_t>(GetDlgItemInt(dialog, kRedField, nullptr, FALSE)),
                                 static_cast<std::uint8_t>(GetDlgItemInt(dialog, kGreenField, nullptr, FALSE)),
                                 static_cast<std::uint8_t>(GetDlgItemInt(dialog, kBlueField, nullptr, FALSE)));
      }
      if (whileOpen) whileOpen();
      if (!IsWindowVisible(dialog)) return;
      if (!choice) {
        SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        return;
      }
      SetDlgItemInt(dialog, kRedField, RedOf(*choice), FALSE);
      SetDlgItemInt(dialog, kGreenField, GreenOf(*choice), FALSE);
      SetDlgItemInt(dialog, kBlueField, BlueOf(*choice), FALSE);
      SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
  }

  // Add to Custom Colors works in the short form too, on the colour in the
  // (hidden) fields.
  void ChangeThenCancelNextColorDialog(TColor colour) override {
    WhenDialogShown(IsColourDialog, [=](HWND dialog) {
      SetDlgItemInt(dialog, kRedField, RedOf(colour), FALSE);
      SetDlgItemInt(dialog, kGreenField, GreenOf(colour), FALSE);
      SetDlgItemInt(dialog, kBlueField, BlueOf(colour), FALSE);
      SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kAddToCustomColours, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, kAddToCustomColours)));
      SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    });
  }

  void AnswerNextErrorBox(std::function<void(const std::string&, const std::string&)> seen) override {
    WhenDialogShown(IsMessageBox, [=](HWND box) {
      seen(WindowText(box), WindowText(GetDlgItem(box, 0xFFFF)));
      if (IsWindowVisible(box)) SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    });
  }

  // What a click on the close box sends.
  void CloseWindow() override { SendMessageW(MainWindowHandle(), WM_SYSCOMMAND, SC_CLOSE, 0); }

  // What the system sends every top-level window as the user logs off.
  void RequestEnd() override {
    const HWND app = static_cast<TWin32App&>(Application->Native()).AppWindow();
    if (SendMessageW(app, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) != FALSE) {
      SendMessageW(app, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    }
  }

  void RunLoop(std::function<void()> script) override {
    LoopScript = std::move(script);
    SetTimer(nullptr, 0, 0, RunLoopScript);
    Application->Run();
  }

  TPixelBuffer ShownPixels(const TControl& control) override { return ShownPixelsOf(HandleOf(control)); }

  TPixelBuffer WindowIcon() override {
    return IconPixels(reinterpret_cast<HICON>(SendMessageW(MainWindowHandle(), WM_GETICON, ICON_BIG, 0)));
  }

  // The frame as the system shows it, and its monitor's work area.
  std::optional<TFrameOnScreen> FrameOnScreen() override {
    RECT frame{};
    GetWindowRect(MainWindowHandle(), &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(MainWindowHandle(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    return TFrameOnScreen{{frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
                          {work.left, work.top, work.right - work.left, work.bottom - work.top}};
  }
};

TWin32SeamDriver TheDriver;

}  // namespace

ISeamDriver& SeamDriver() { return TheDriver; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  AddWin32TestEnvironment();
  return RUN_ALL_TESTS();
}
