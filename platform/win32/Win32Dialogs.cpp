// The modal dialogs: the system's colour dialog and its message box. Their
// own loops dispatch every message of the thread, so the timers go on
// ticking behind them.
#include "platform/win32/Win32App.h"

#include <commdlg.h>

#include <array>
#include <cwchar>
#include <vector>

#include "platform/win32/Win32Window.h"

namespace {

// While a dialog is open over one window (or over none), the program's other
// windows take no input either: the system disables only the owner.
class TOtherWindowsDisabled {
 public:
  explicit TOtherWindowsDisabled(HWND owner) : FOwner(owner), FActive(GetActiveWindow()) {
    EnumThreadWindows(GetCurrentThreadId(), &TOtherWindowsDisabled::Disable, reinterpret_cast<LPARAM>(this));
  }
  ~TOtherWindowsDisabled() {
    for (HWND window : FDisabled) EnableWindow(window, TRUE);
    // Without an owner, nobody gives the activation back.
    if (FOwner == nullptr && !FDisabled.empty() && IsWindow(FActive)) SetActiveWindow(FActive);
  }
  TOtherWindowsDisabled(const TOtherWindowsDisabled&) = delete;
  TOtherWindowsDisabled& operator=(const TOtherWindowsDisabled&) = delete;

 private:
  // A callback of the system's, which no exception may leave.
  static BOOL CALLBACK Disable(HWND window, LPARAM self) {
    auto* scope = reinterpret_cast<TOtherWindowsDisabled*>(self);
    if (window != scope->FOwner && TWin32Window::FromHandle(window) != nullptr && IsWindowEnabled(window)) {
      try {
        scope->FDisabled.push_back(window);
      } catch (...) {
        return FALSE;
      }
      EnableWindow(window, FALSE);
    }
    return TRUE;
  }

  HWND FOwner;
  HWND FActive;
  std::vector<HWND> FDisabled;
};

// A callback of the system's, which no exception may leave. The program's
// only dialogs are the two below, both of the system's dialog class.
BOOL CALLBACK CancelIfDialog(HWND window, LPARAM) {
  wchar_t name[8] = {};
  GetClassNameW(window, name, 8);
  if (std::wcscmp(name, L"#32770") == 0 && IsWindowVisible(window)) {
    // What Esc sends: the colour dialog cancels, and the error box, whose
    // one button is OK, closes.
    SendMessageW(window, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(GetDlgItem(window, IDCANCEL)));
  }
  return TRUE;
}

}  // namespace

// Each dialog ends at once, out of sight; its loop returns as soon as it
// runs again.
void TWin32App::CancelOpenDialogs() { EnumThreadWindows(GetCurrentThreadId(), CancelIfDialog, 0); }

bool TWin32App::PickColor(INativeWindow* owner, TColor& color, TCustomColors& custom) {
  std::array<COLORREF, 16> customColours{};  // TColor and COLORREF share 0x00BBGGRR
  for (size_t i = 0; i < customColours.size(); ++i) customColours[i] = custom[i] & 0xFFFFFFu;
  CHOOSECOLORW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner != nullptr ? static_cast<TWin32Window*>(owner)->Handle() : nullptr;
  dialog.rgbResult = color & 0xFFFFFFu;
  dialog.lpCustColors = customColours.data();
  // The colour preselected and nothing more: without CC_FULLOPEN the dialog
  // opens in its short form.
  dialog.Flags = CC_RGBINIT;
  bool chosen = false;
  {
    const TOtherWindowsDisabled others(dialog.hwndOwner);
    chosen = ChooseColorW(&dialog) != FALSE;
  }
  if (!chosen) return false;
  color = dialog.rgbResult;
  for (size_t i = 0; i < customColours.size(); ++i) custom[i] = customColours[i];
  return true;
}

void TWin32App::ShowError(const std::string& caption, const std::string& text) {
  // Over the active window; with none, every window of the program waits.
  const HWND owner = GetActiveWindow();
  MessageBoxW(owner, WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(),
              MB_OK | MB_ICONERROR | (owner == nullptr ? MB_TASKMODAL : 0));
}
