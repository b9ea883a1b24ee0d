// The Win32 backend's tests' shared helpers.
#include "platform/win32/tests/Win32TestSupport.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/win32/Win32App.h"
#include "platform/win32/Win32Controls.h"
#include "platform/win32/Win32Pixels.h"
#include "platform/win32/Win32Window.h"

namespace {

class TWin32Environment : public testing::Environment {
 public:
  void SetUp() override { Platform = std::make_unique<TApplicationScope>(); }
  void TearDown() override { Platform.reset(); }

 private:
  std::unique_ptr<TApplicationScope> Platform;
};

TWin32App& App() { return static_cast<TWin32App&>(Application->Native()); }

struct TPendingDialog {
  std::function<bool(HWND)> Accepts;
  std::function<void(HWND)> Action;
  int Polls = 0;
};
TPendingDialog Pending;

BOOL CALLBACK FindAccepted(HWND window, LPARAM found) {
  if (IsWindowVisible(window) && ClassNameOf(window) == L"#32770" && Pending.Accepts(window)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// A thread timer: the dialog's own loop dispatches it.
void CALLBACK PollForDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindAccepted, reinterpret_cast<LPARAM>(&dialog));
  if (dialog == nullptr) {
    if (++Pending.Polls < 500) return;
    KillTimer(nullptr, timer);
    ADD_FAILURE() << "no such dialog was shown";
    return;
  }
  KillTimer(nullptr, timer);
  const std::function<void(HWND)> action = std::move(Pending.Action);
  Pending = {};
  try {
    action(dialog);
  } catch (...) {
    ADD_FAILURE() << "an exception left the dialog's action";
  }
}

}  // namespace

void AddWin32TestEnvironment() { testing::AddGlobalTestEnvironment(new TWin32Environment); }

HWND HandleOf(const INativeControl* control) { return static_cast<const TWin32Control*>(control)->Handle(); }
HWND HandleOf(const TControl& control) { return HandleOf(control.Handle()); }
HWND MainWindowHandle() { return static_cast<TWin32Window&>(Form1->NativeWindow()).Handle(); }

void PumpFor(int ms) {
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(ms);
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) App().RouteMessage(message);
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return;
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

void PumpPending() { PumpFor(0); }

namespace {

// A button (a radio item too) that Space has pushed shows pushed until the
// key comes up, which clicks it. Under load Wine's X11 driver may take the
// focus or the capture from the window for a moment (its activation going
// and coming back) while the key is down, which cancels the press as it
// would a user's.
bool Pushed(HWND button) { return (SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }

}  // namespace

void PressVirtualKey(WORD key, bool shift) {
  BYTE keys[256];
  GetKeyboardState(keys);
  const BYTE shiftState = keys[VK_SHIFT];
  if (shift) {
    keys[VK_SHIFT] |= 0x80;
    SetKeyboardState(keys);
  }
  const bool extended = key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
  const LPARAM down = 1 | static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16 | (extended ? 1 << 24 : 0);
  HWND target = GetFocus() != nullptr ? GetFocus() : MainWindowHandle();
  const HWND pressed = key == VK_SPACE && ClassNameOf(target) == L"Button" ? target : nullptr;
  PostMessageW(target, WM_KEYDOWN, key, down);
  PumpPending();
  target = GetFocus() != nullptr ? GetFocus() : MainWindowHandle();
  PostMessageW(target, WM_KEYUP, key, down | 1 << 30 | static_cast<LPARAM>(1u << 31));
  // The key's up taken out of the queue, which is when Wine last looks at
  // the window system, and held until the press is seen still under way:
  // a cancelled one is made again, as the user would, once the focus is
  // back, and the log says so.
  MSG up;
  if (target == pressed && PeekMessageW(&up, target, WM_KEYUP, WM_KEYUP, PM_REMOVE)) {
    if (!Pushed(target)) {
      std::fprintf(stderr, "the window system cancelled a press of Space; pressed again\n");
      for (int waited = 0; GetFocus() != target && waited < 5000; waited += 10) PumpFor(10);
      PostMessageW(target, WM_KEYDOWN, key, down);
      PumpPending();
    }
    App().RouteMessage(up);
  }
  PumpPending();
  if (shift) {
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shiftState;
    SetKeyboardState(keys);
  }
}

void WhenDialogShown(std::function<bool(HWND)> accepts, std::function<void(HWND)> action) {
  Pending = {std::move(accepts), std::move(action), 0};
  SetTimer(nullptr, 0, 10, PollForDialog);
}

bool IsColourDialog(HWND dialog) { return GetDlgItem(dialog, kRedField) != nullptr; }

// The message's static is numbered 0xFFFF, as on Windows.
bool IsMessageBox(HWND dialog) { return GetDlgItem(dialog, 0xFFFF) != nullptr; }

TPixelBuffer ShownPixelsOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  TPixelBuffer shown{client.right, client.bottom, {}};
  shown.Pixels.resize(static_cast<size_t>(shown.Width) * shown.Height);
  const HDC screen = GetDC(window);
  const HDC memory = CreateCompatibleDC(screen);
  const BITMAPINFO info = TopDownInfo(shown.Width, shown.Height);
  void* bits = nullptr;
  const HBITMAP copy = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, copy);
  BitBlt(memory, 0, 0, shown.Width, shown.Height, screen, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* read = static_cast<const std::uint32_t*>(bits);
  // The screen has no alpha; the buffers' pixels are opaque.
  for (size_t i = 0; i < shown.Pixels.size(); ++i) shown.Pixels[i] = read[i] | 0xFF000000u;
  SelectObject(memory, previous);
  DeleteObject(copy);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return shown;
}

TPixelBuffer IconPixels(HICON icon) {
  ICONINFO parts{};
  if (icon == nullptr || !GetIconInfo(icon, &parts)) return {};
  BITMAP colour{};
  GetObjectW(parts.hbmColor, sizeof colour, &colour);
  TPixelBuffer pixels{colour.bmWidth, colour.bmHeight, {}};
  pixels.Pixels.resize(static_cast<size_t>(pixels.Width) * pixels.Height);
  BITMAPINFO info = TopDownInfo(pixels.Width, pixels.Height);
  const HDC screen = GetDC(nullptr);
  GetDIBits(screen, parts.hbmColor, 0, static_cast<UINT>(pixels.Height), pixels.Pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  DeleteObject(parts.hbmColor);
  DeleteObject(parts.hbmMask);
  return pixels;
}

std::string WindowText(HWND window) {
  wchar_t text[512];
  const int length = GetWindowTextW(window, text, 512);
  return Utf8FromWide(std::wstring_view(text, static_cast<size_t>(length)));
}

std::wstring ClassNameOf(HWND window) {
  wchar_t name[64];
  const int length = GetClassNameW(window, name, 64);
  return std::wstring(name, static_cast<size_t>(length));
}
