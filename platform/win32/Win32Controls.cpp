// Controls as child windows: creation, state, and the z-order and group
// marks from which the dialog manager takes tab order and radio groups.
#include "platform/win32/Win32Controls.h"

#include <algorithm>
#include <map>

#include "platform/core/Exception.h"
#include "platform/win32/Win32ControlClasses.h"
#include "platform/win32/Win32Window.h"

namespace {

const wchar_t kControlProperty[] = L"wirecube.control";

bool IsKind(HWND handle, TNativeKind kind) {
  const TWin32Control* control = TWin32Control::FromHandle(handle);
  return control != nullptr && control->Kind() == kind;
}

void SetStyleBit(HWND handle, DWORD bit, bool on) {
  const DWORD style = static_cast<DWORD>(GetWindowLongW(handle, GWL_STYLE));
  const DWORD wanted = on ? style | bit : style & ~bit;
  if (wanted != style) SetWindowLongW(handle, GWL_STYLE, static_cast<LONG>(wanted));
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

// Images lie below every other control of their parent, whatever the order
// of creation (a new child window goes to the bottom), and keep their own
// order among themselves.
void KeepImagesBelow(HWND parent) {
  for (HWND child : Children(parent)) {
    if (IsKind(child, TNativeKind::Image)) {
      SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
}

// The dialog manager takes a group to run from a WS_GROUP control to the
// next one, in z-order. Every control starts one except a radio item that
// follows another, so the items of a parent are one group for the arrow
// keys and nothing after them joins it.
void MarkGroups(HWND parent) {
  bool afterItem = false;
  for (HWND child : Children(parent)) {
    const bool item = IsKind(child, TNativeKind::RadioButton);
    SetStyleBit(child, WS_GROUP, !(item && afterItem));
    afterItem = item;
  }
}

HWND CreateNative(TNativeKind kind, HWND parent, UINT id, HINSTANCE instance) {
  const DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  const wchar_t* windowClass = L"BUTTON";
  DWORD style = child;
  // Containers let the dialog manager into their children.
  DWORD exStyle = 0;
  switch (kind) {
    case TNativeKind::Panel:
      windowClass = kPanelClass;
      style |= WS_CLIPCHILDREN;
      exStyle = WS_EX_CONTROLPARENT;
      break;
    case TNativeKind::GroupBox:
      style |= BS_GROUPBOX | WS_CLIPCHILDREN;
      exStyle = WS_EX_CONTROLPARENT;
      break;
    case TNativeKind::Button: style |= BS_PUSHBUTTON; break;
    case TNativeKind::RadioButton: style |= BS_AUTORADIOBUTTON; break;
    case TNativeKind::Image: windowClass = kImageClass; break;
  }
  return CreateWindowExW(exStyle, windowClass, L"", style, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), instance, nullptr);
}

}  // namespace

TWin32Control::TWin32Control(TNativeKind kind, TWin32Window& window, TWin32Control* parent, INativeEventSink& events)
    : FKind(kind), FWindow(window), FEvents(events) {
  const HWND container = parent != nullptr ? parent->Handle() : window.Handle();
  const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window.Handle(), GWLP_HINSTANCE));
  FHandle = CreateNative(kind, container, window.NewControlId(), instance);
  if (FHandle == nullptr) throw Exception("A control could not be created");
  SetPropW(FHandle, kControlProperty, this);
  if (kind == TNativeKind::GroupBox) HoldControls(*this);
  if (window.Font() != nullptr) SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(window.Font()), FALSE);
  KeepImagesBelow(container);
  MarkGroups(container);
}

// The core destroys children first, so the parent is still there.
TWin32Control::~TWin32Control() {
  const HWND container = GetParent(FHandle);
  FWindow.ControlGone(*this);
  if (FKind == TNativeKind::GroupBox) ReleaseControls(*this);
  RemovePropW(FHandle, kControlProperty);
  DestroyWindow(FHandle);
  if (FKind == TNativeKind::RadioButton) MarkGroups(container);
}

TWin32Control* TWin32Control::FromHandle(HWND handle) {
  return handle != nullptr ? static_cast<TWin32Control*>(GetPropW(handle, kControlProperty)) : nullptr;
}

void TWin32Control::SetBounds(int left, int top, int width, int height) {
  MoveWindow(FHandle, left, top, width, height, TRUE);
}

void TWin32Control::SetText(const std::string& text) {
  if (FKind == TNativeKind::Image) return;
  // The panel draws its caption itself, with no mnemonics.
  const std::wstring caption = FKind == TNativeKind::Panel ? WideFromUtf8(text) : LiteralCaption(text);
  SetWindowTextW(FHandle, caption.c_str());
  if (FKind == TNativeKind::Panel) InvalidateRect(FHandle, nullptr, FALSE);
  FWindow.CaptionChanged(caption);
}

void TWin32Control::SetEnabled(bool enabled) { EnableWindow(FHandle, enabled); }

// The button control moves WS_TABSTOP itself as an item is checked: the
// core sets the tab stops after the checks.
void TWin32Control::SetChecked(bool checked) {
  if (FKind != TNativeKind::RadioButton) return;
  SendMessageW(FHandle, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The dialog manager's Tab stops where WS_TABSTOP is, skipping disabled
// controls.
void TWin32Control::SetTabStop(bool tabStop) {
  if (FKind == TNativeKind::Button || FKind == TNativeKind::RadioButton) SetStyleBit(FHandle, WS_TABSTOP, tabStop);
}

// Shown once the loop paints, after the handler that drew has returned:
// only the part that changed, which the paint uploads alone.
void TWin32Control::Present(const TPixelBuffer& pixels, const TRect& changed) {
  if (FKind != TNativeKind::Image) return;
  FPixels = &pixels;
  const int m = FMagnification;
  const RECT area{changed.Left * m, changed.Top * m, changed.Right * m, changed.Bottom * m};
  if (area.left < area.right && area.top < area.bottom) InvalidateRect(FHandle, &area, FALSE);
}

void TWin32Control::Clicked() {
  if (!IsWindowEnabled(FHandle)) return;
  if (FKind == TNativeKind::RadioButton) {
    // An unchecked item that takes the focus says it was clicked, though
    // nothing was chosen: only an item that the click checked is reported.
    if (SendMessageW(FHandle, BM_GETCHECK, 0, 0) != BST_CHECKED) return;
  } else if (FKind != TNativeKind::Button) {
    return;
  }
  FEvents.NativeEvent();
}

void OrderForTabbing(HWND window, const std::vector<TWin32Control*>& chain) {
  std::map<HWND, std::vector<HWND>> order;
  for (const TWin32Control* control : chain) {
    for (HWND at = control->Handle(); at != nullptr && at != window; at = GetParent(at)) {
      std::vector<HWND>& siblings = order[GetParent(at)];
      if (std::find(siblings.begin(), siblings.end(), at) == siblings.end()) siblings.push_back(at);
    }
  }
  for (const auto& [parent, children] : order) {
    HWND after = HWND_TOP;
    for (HWND child : children) {
      SetWindowPos(child, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      after = child;
    }
    MarkGroups(parent);
  }
}
