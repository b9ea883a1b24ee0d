// The Win32 application: start-up, display metrics, resources, the
// factories and the loop.
#include "platform/win32/Win32App.h"

#include <commctrl.h>

#include "platform/win32/Win32Controls.h"
#include "platform/win32/Win32Fonts.h"
#include "platform/win32/Win32Timer.h"
#include "platform/win32/Win32Window.h"

std::unique_ptr<INativeApp> CreateNativeApp() { return std::make_unique<TWin32App>(); }

namespace {

const wchar_t kTimerWindowClass[] = L"wirecube.Timers";

}  // namespace

TWin32App::TWin32App() : FInstance(GetModuleHandleW(nullptr)) {
  // Loads the common controls, version 6 as the program's manifest asks,
  // whose button class the controls use.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  TWin32Window::RegisterWindowClass(FInstance);
  TWin32Control::RegisterControlClasses(FInstance);
  WNDCLASSEXW timers{};
  timers.cbSize = sizeof timers;
  timers.lpfnWndProc = &TWin32App::TimerWindowProc;
  timers.hInstance = FInstance;
  timers.lpszClassName = kTimerWindowClass;
  RegisterClassExW(&timers);
  FTimerWindow = CreateWindowExW(0, kTimerWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, FInstance, this);
}

// Every window, control and timer is gone by now: the core destroys them
// first.
TWin32App::~TWin32App() {
  DestroyWindow(FTimerWindow);
  UnregisterClassW(kTimerWindowClass, FInstance);
  TWin32Control::UnregisterControlClasses(FInstance);
  TWin32Window::UnregisterWindowClass(FInstance);
}

std::string TWin32App::ExecutableTitle() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // a long path was cut short
  }
  std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
  if (const size_t dot = name.find_last_of(L'.'); dot != std::wstring::npos && dot > 0) name.resize(dot);
  return Utf8FromWide(name);
}

// The user's colour scheme. COLORREF and TColor are both 0x00BBGGRR.
TColor TWin32App::SystemColor(TSystemColorIndex index) {
  switch (index) {
    case scBtnFace: return GetSysColor(COLOR_BTNFACE);
    case scWindowText: return GetSysColor(COLOR_WINDOWTEXT);
  }
  return 0;
}

// The program is aware of the system's resolution (its manifest says so),
// so the system does not stretch its window and this is the real one.
int TWin32App::PixelsPerInch() {
  const HDC screen = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return pixelsPerInch;
}

// Measured in the font as named: a stand-in for missing glyphs has the same
// character height, so the line keeps its height.
int TWin32App::TextHeight(const TFontSpec& font) {
  const HFONT measured = CreateControlFont(font, {});
  const int height = LineHeight(measured);
  DeleteObject(measured);
  return height;
}

// Built into the executable as RCDATA; mapped for as long as the program
// runs.
std::string_view TWin32App::EmbeddedResource(std::string_view name) {
  if (name.empty()) return {};
  const std::wstring wide = WideFromUtf8(name);
  const HRSRC found = FindResourceW(FInstance, wide.c_str(), RT_RCDATA);
  if (found == nullptr) return {};
  const HGLOBAL loaded = LoadResource(FInstance, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return {};
  return std::string_view(static_cast<const char*>(bytes), SizeofResource(FInstance, found));
}

std::unique_ptr<INativeWindow> TWin32App::MakeWindow(INativeEventSink& onClose) {
  return std::make_unique<TWin32Window>(FInstance, onClose);
}

std::unique_ptr<INativeControl> TWin32App::MakeControl(TNativeKind kind, INativeWindow& window,
                                                       INativeControl* parent, INativeEventSink& events) {
  return std::make_unique<TWin32Control>(kind, static_cast<TWin32Window&>(window), static_cast<TWin32Control*>(parent),
                                         events);
}

std::unique_ptr<INativeTimer> TWin32App::MakeTimer(INativeWindow*, INativeEventSink& onTick) {
  return std::make_unique<TWin32Timer>(*this, onTick);
}

UINT_PTR TWin32App::AddTimer(TWin32Timer& timer) {
  const UINT_PTR id = FNextTimerId++;
  FTimers[id] = &timer;
  return id;
}

void TWin32App::RemoveTimer(UINT_PTR id) { FTimers.erase(id); }

LRESULT CALLBACK TWin32App::TimerWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    if (message == WM_NCCREATE) {
      const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    } else if (message == WM_TIMER) {
      auto* app = reinterpret_cast<TWin32App*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
      if (app == nullptr) return 0;
      const auto timer = app->FTimers.find(wParam);
      if (timer != app->FTimers.end()) timer->second->Ticked();
      return 0;
    }
  } catch (...) {
    return 0;  // nothing may unwind into the system
  }
  return DefWindowProcW(handle, message, wParam, lParam);
}

void TWin32App::RouteMessage(MSG& message) {
  if (message.hwnd != nullptr) {
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    // Tab, the arrows, Space and Return among the window's controls.
    if (TWin32Window::FromHandle(root) != nullptr && IsDialogMessageW(root, &message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void TWin32App::RunLoop() {
  FQuitting = false;
  MSG message;
  while (!FQuitting) {
    // 0: a WM_QUIT that someone else posted also ends the loop; -1: no
    // queue to read.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
    RouteMessage(message);
  }
  FQuitting = false;
}

// Quit may come from a message that the system sent while GetMessageW was
// waiting (a close from the window manager, say); the posted message wakes
// the loop so that it sees the flag.
void TWin32App::Quit() {
  FQuitting = true;
  PostMessageW(FTimerWindow, WM_NULL, 0, 0);
}
