// The Win32 application: start-up, display metrics, resources, the
// factories and the loop.
#include "platform/win32/Win32App.h"

#include <commctrl.h>

#include "platform/core/Exception.h"
#include "platform/win32/Win32Controls.h"
#include "platform/win32/Win32Fonts.h"
#include "platform/win32/Win32Timer.h"
#include "platform/win32/Win32Window.h"

std::unique_ptr<INativeApp> CreateNativeApp(INativeEventSink& onEndRequest) {
  return std::make_unique<TWin32App>(onEndRequest);
}

void ReportFatalError(const std::string& text) noexcept {
  try {
    MessageBoxW(nullptr, WideFromUtf8(text).c_str(), WideFromUtf8(ExecutableTitleOfProcess()).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
  } catch (...) {
    MessageBoxW(nullptr, L"The program failed.", nullptr, MB_OK | MB_ICONERROR | MB_TASKMODAL);
  }
}

namespace {

const wchar_t kAppWindowClass[] = L"wirecube.Application";

void UnregisterClasses(HINSTANCE instance) {
  UnregisterClassW(kAppWindowClass, instance);
  TWin32Control::UnregisterControlClasses(instance);
  TWin32Window::UnregisterWindowClass(instance);
}

}  // namespace

TWin32App::TWin32App(INativeEventSink& onEndRequest) : FOnEndRequest(onEndRequest), FInstance(GetModuleHandleW(nullptr)) {
  // Loads the common controls, version 6 as the program's manifest asks,
  // whose button class the controls use.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  TWin32Window::RegisterWindowClass(FInstance);
  TWin32Control::RegisterControlClasses(FInstance);
  WNDCLASSEXW appClass{};
  appClass.cbSize = sizeof appClass;
  appClass.lpfnWndProc = &TWin32App::AppWindowProc;
  appClass.hInstance = FInstance;
  appClass.lpszClassName = kAppWindowClass;
  RegisterClassExW(&appClass);
  // Top-level, never shown: a message-only window would miss the messages
  // the system sends to every top-level window as the session ends.
  FAppWindow = CreateWindowExW(WS_EX_TOOLWINDOW, kAppWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               FInstance, this);
  if (FAppWindow == nullptr) {
    UnregisterClasses(FInstance);
    throw Exception("The application's window could not be created");
  }
}

// Every window, control and timer is gone by now: the core destroys them
// first.
TWin32App::~TWin32App() {
  DestroyWindow(FAppWindow);
  UnregisterClasses(FInstance);
}

std::string TWin32App::ExecutableTitle() { return ExecutableTitleOfProcess(); }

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

// The program is aware of the system's resolution only, so the monitor's
// work area is in the same pixels as its windows, on every monitor.
bool TWin32App::WorkAreaAt(int x, int y, TScreenArea& area) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONEAREST), &monitor)) return false;
  const RECT& work = monitor.rcWork;
  area = {work.left, work.top, work.right - work.left, work.bottom - work.top};
  return true;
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

std::unique_ptr<INativeWindow> TWin32App::MakeWindow(INativeEventSink& onClose, INativeKeySink& onKey) {
  return std::make_unique<TWin32Window>(FInstance, onClose, onKey);
}

std::unique_ptr<INativeControl> TWin32App::MakeControl(TNativeKind kind, INativeWindow& window,
                                                       INativeControl* parent, INativeEventSink& events) {
  return std::make_unique<TWin32Control>(kind, static_cast<TWin32Window&>(window), static_cast<TWin32Control*>(parent),
                                         events);
}

std::unique_ptr<INativeTimer> TWin32App::MakeTimer(int intervalMs, INativeEventSink& onTick) {
  return std::make_unique<TWin32Timer>(*this, intervalMs, onTick);
}

UINT_PTR TWin32App::AddTimer(TWin32Timer& timer) {
  const UINT_PTR id = FNextTimerId++;
  FTimers[id] = &timer;
  return id;
}

void TWin32App::RemoveTimer(UINT_PTR id) { FTimers.erase(id); }

LRESULT CALLBACK TWin32App::AppWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* app = reinterpret_cast<TWin32App*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  if (app != nullptr) {
    switch (message) {
      case WM_TIMER:
        if (const auto timer = app->FTimers.find(wParam); timer != app->FTimers.end()) timer->second->Ticked();
        return 0;
      case WM_QUERYENDSESSION:
        return TRUE;  // nothing to save: the program never stands in the way
      case WM_ENDSESSION:
        // The process may be ended as soon as this returns; the core takes
        // everything down before it does.
        if (wParam != FALSE) app->FOnEndRequest.NativeEvent();
        return 0;
      default: break;
    }
  }
  return DefWindowProcW(handle, message, wParam, lParam);
}

void TWin32App::RouteMessage(MSG& message) {
  if (message.hwnd != nullptr) {
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    // The keys among the window's controls: the core's first, then Tab and
    // Space through the dialog manager.
    if (TWin32Window* window = TWin32Window::FromHandle(root)) {
      if (window->ReportKey(message) || IsDialogMessageW(root, &message)) return;
    }
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

// Only Quit ends the loop. A WM_QUIT (which the program never posts) is
// another program or a library asking this one to end: the core decides.
void TWin32App::RunLoop() {
  FQuitCalled = false;
  MSG message;
  while (!FQuitCalled) {
    if (GetMessageW(&message, nullptr, 0, 0) > 0) {
      RouteMessage(message);
    } else {
      FOnEndRequest.NativeEvent();
    }
  }
  FQuitCalled = false;
}

// Quit may come from a message that the system sent while GetMessageW was
// waiting (a close from the window manager, say); the posted message wakes
// the loop so that it sees the flag.
void TWin32App::Quit() {
  FQuitCalled = true;
  CancelOpenDialogs();
  PostMessageW(FAppWindow, WM_NULL, 0, 0);
}
