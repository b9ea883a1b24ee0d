// The window as a top-level Win32 window.
#include "platform/win32/Win32Window.h"

#include <algorithm>
#include <string>

#include "platform/core/Exception.h"
#include "platform/win32/Win32Controls.h"
#include "platform/win32/Win32Fonts.h"
#include "platform/win32/Win32Pixels.h"

namespace {

const wchar_t kWindowClass[] = L"wirecube.Window";
const wchar_t kWindowProperty[] = L"wirecube.window";

// A dialog frame: a title bar with the close box only, no sizing border and
// no minimise or maximise box. Children are left out of the window's own
// painting, so nothing is painted twice.
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;

// Callbacks of the system's, which no exception may leave.
BOOL CALLBACK AddCaption(HWND child, LPARAM captions) {
  try {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
    *reinterpret_cast<std::wstring*>(captions) += text;
    return TRUE;
  } catch (...) {
    return FALSE;
  }
}

std::wstring CaptionsBelow(HWND window) {
  std::wstring captions;
  EnumChildWindows(window, AddCaption, reinterpret_cast<LPARAM>(&captions));
  return captions;
}

BOOL CALLBACK GiveFont(HWND child, LPARAM font) {
  SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
  return TRUE;
}

}  // namespace

void TWin32Window::RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &TWin32Window::WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kWindowClass;
  // No class brush: the window paints its own colour.
  RegisterClassExW(&windowClass);
}

void TWin32Window::UnregisterWindowClass(HINSTANCE instance) { UnregisterClassW(kWindowClass, instance); }

TWin32Window::TWin32Window(HINSTANCE instance, INativeEventSink& onClose, INativeKeySink& onKey)
    : FOnClose(onClose), FOnKey(onKey), FColour(GetSysColor(COLOR_BTNFACE)), FBrush(CreateSolidBrush(FColour)) {
  FHandle = CreateWindowExW(kExStyle, kWindowClass, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                            instance, nullptr);
  if (FHandle == nullptr) {
    DeleteObject(FBrush);
    throw Exception("The window could not be created");
  }
  // From here on, the window's messages come to this object.
  SetPropW(FHandle, kWindowProperty, this);
}

// Every control is gone by now: the core destroys them first.
TWin32Window::~TWin32Window() {
  RemovePropW(FHandle, kWindowProperty);
  DestroyWindow(FHandle);
  DeleteObject(FBrush);
  if (FFont != nullptr) DeleteObject(FFont);
  if (FIcon != nullptr) DestroyIcon(FIcon);
}

TWin32Window* TWin32Window::FromHandle(HWND handle) {
  return handle != nullptr ? static_cast<TWin32Window*>(GetPropW(handle, kWindowProperty)) : nullptr;
}

LRESULT CALLBACK TWin32Window::WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    if (TWin32Window* window = FromHandle(handle)) return window->Receive(message, wParam, lParam);
  } catch (...) {
    return 0;  // nothing may unwind into the system
  }
  return DefWindowProcW(handle, message, wParam, lParam);
}

LRESULT TWin32Window::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  switch (message) {
    case WM_CLOSE:
      // The close box, Alt+F4 or the window menu. The window stays: the core
      // ends the loop, and destroys the window later.
      FOnClose.NativeEvent();
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(FHandle, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, FBrush);
      return 1;
    }
    case WM_ACTIVATE:
      // A top-level window that is not a dialog would give the focus to
      // itself on activation; the focus goes back to the control that had
      // it, as in a dialog.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(FHandle, focus)) FLastFocus = focus;
      } else if (HIWORD(wParam) == 0) {
        RestoreFocus();
      }
      return 0;
    default: break;
  }
  if (HandleContainerMessage(message, wParam, lParam, result)) return result;
  return DefWindowProcW(FHandle, message, wParam, lParam);
}

bool TWin32Window::HandleContainerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC: {
      const HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, FTextColour);
      SetBkColor(dc, FColour);
      result = reinterpret_cast<LRESULT>(FBrush);
      return true;
    }
    case WM_COMMAND:
      // A button's click comes to its parent, or straight to this window
      // when the dialog manager presses a default push button for Return.
      if (lParam != 0 && HIWORD(wParam) == BN_CLICKED) {
        if (TWin32Control* control = TWin32Control::FromHandle(reinterpret_cast<HWND>(lParam))) {
          control->Clicked();
          result = 0;
          return true;
        }
      }
      return false;
    default: return false;
  }
}

// Return, which the dialog manager would give to a default push button or
// to IDOK, and the arrows on a radio item, which it would take among the
// items by its own rules. Tab and Space stay its own and the button
// control's, which keep to the same rules as the core. A key that reaches
// the window itself found no control with the focus, and does nothing.
bool TWin32Window::ReportKey(const MSG& message) {
  const TWin32Control* control = TWin32Control::FromHandle(message.hwnd);
  if (message.message != WM_KEYDOWN || control == nullptr) return false;
  const bool onItem = control->Kind() == TNativeKind::RadioButton;
  TNativeKey key;
  switch (message.wParam) {
    case VK_RETURN: key = TNativeKey::Return; break;
    case VK_UP: key = TNativeKey::Up; break;
    case VK_DOWN: key = TNativeKey::Down; break;
    case VK_LEFT: key = TNativeKey::Left; break;
    case VK_RIGHT: key = TNativeKey::Right; break;
    default: return false;
  }
  if (key != TNativeKey::Return && !onItem) return false;
  // The keyboard is in use: the focus shows, as the dialog manager's own
  // keys would show it.
  SendMessageW(FHandle, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  FOnKey.NativeKey(key);
  return true;
}

void TWin32Window::SetCaption(const std::string& caption) { SetWindowTextW(FHandle, WideFromUtf8(caption).c_str()); }

void TWin32Window::SetClientSize(int width, int height) {
  RECT frame{0, 0, width, height};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  SetWindowPos(FHandle, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A window's position is its outer corner, frame included.
void TWin32Window::SetPosition(int left, int top) {
  SetWindowPos(FHandle, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The frame the window has: the system set it around the client area when
// SetClientSize sized the window, styles it adds of its own included, and
// SetPosition places this outer rectangle.
TFrameMargins TWin32Window::FrameMargins() {
  RECT frame{}, client{};
  GetWindowRect(FHandle, &frame);
  GetClientRect(FHandle, &client);
  MapWindowPoints(FHandle, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return {client.left - frame.left, client.top - frame.top, frame.right - client.right, frame.bottom - client.bottom};
}

void TWin32Window::SetColor(TColor rgb) {
  const HBRUSH previous = FBrush;
  FColour = rgb & 0xFFFFFFu;  // TColor and COLORREF share 0x00BBGGRR
  FBrush = CreateSolidBrush(FColour);
  DeleteObject(previous);
  RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TWin32Window::SetFont(const TFontSpec& font) {
  FFontSpec = font;
  FTextColour = font.Color & 0xFFFFFFu;
  ReplaceFont();
}

// Picks the font afresh for every caption the window shows and gives it to
// every control.
void TWin32Window::ReplaceFont() {
  const HFONT font = CreateControlFont(FFontSpec, CaptionsBelow(FHandle));
  EnumChildWindows(FHandle, GiveFont, reinterpret_cast<LPARAM>(font));
  if (FFont != nullptr) DeleteObject(FFont);
  FFont = font;
  InvalidateRect(FHandle, nullptr, TRUE);
}

void TWin32Window::CaptionChanged(std::wstring_view caption) {
  if (FFont != nullptr && !FontCovers(FFont, caption)) ReplaceFont();
}

void TWin32Window::SetIcon(const TPixelBuffer& icon) {
  const HICON previous = FIcon;
  FIcon = IconFromPixels(icon);
  SendIcon();
  if (previous != nullptr) DestroyIcon(previous);
}

void TWin32Window::SendIcon() {
  SendMessageW(FHandle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(FIcon));
  SendMessageW(FHandle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(FIcon));
}

void TWin32Window::SetTabChain(const std::vector<INativeControl*>& chain) {
  std::vector<TWin32Control*> controls;
  for (INativeControl* control : chain) controls.push_back(static_cast<TWin32Control*>(control));
  OrderForTabbing(FHandle, controls);
}

void TWin32Window::Show() {
  // The first showing honours how the program was asked to start (the
  // show command of its start-up information).
  ShowWindow(FHandle, FShown ? SW_SHOW : SW_SHOWDEFAULT);
  FShown = true;
  // Wine passes the icon to the X window only once that window exists,
  // which is when it is first shown.
  SendIcon();
  UpdateWindow(FHandle);
}

// Remembered as well, for when the window is activated again.
void TWin32Window::Focus(INativeControl& control) {
  FLastFocus = static_cast<TWin32Control&>(control).Handle();
  SetFocus(FLastFocus);
}

INativeControl* TWin32Window::FocusedControl() {
  const HWND focus = GetFocus();
  if (focus != nullptr && IsChild(FHandle, focus)) return TWin32Control::FromHandle(focus);
  return FLastFocus != nullptr && IsWindow(FLastFocus) ? TWin32Control::FromHandle(FLastFocus) : nullptr;
}

bool TWin32Window::CanTakeFocus(HWND control) const {
  for (HWND at = control; at != nullptr && at != FHandle; at = GetParent(at)) {
    if (!IsWindowEnabled(at) || (GetWindowLongW(at, GWL_STYLE) & WS_VISIBLE) == 0) return false;
  }
  return true;
}

void TWin32Window::RestoreFocus() {
  const HWND focus = GetFocus();
  if (focus != nullptr && IsChild(FHandle, focus)) return;
  if (FLastFocus != nullptr && IsWindow(FLastFocus) && IsChild(FHandle, FLastFocus) && CanTakeFocus(FLastFocus)) {
    SetFocus(FLastFocus);
  }
}

void TWin32Window::ControlGone(TWin32Control& control) {
  if (FLastFocus == control.Handle()) FLastFocus = nullptr;
}
