// The panel's and the image's window procedures and the group box's
// subclass. Each catches everything: no exception may unwind into the
// system's code that called it.
#include "platform/win32/Win32ControlClasses.h"

#include <algorithm>
#include <string>

#include <commctrl.h>

#include "platform/win32/Win32Controls.h"
#include "platform/win32/Win32Pixels.h"
#include "platform/win32/Win32Window.h"

const wchar_t kPanelClass[] = L"wirecube.Panel";
const wchar_t kImageClass[] = L"wirecube.Image";

namespace {

// The window's colour with a raised bevel one pixel wide (light above and
// left, shadow below and right), and the caption centred.
void PaintPanel(const TWin32Control& panel, HDC dc, const RECT&) {
  RECT area;
  GetClientRect(panel.Handle(), &area);
  FillRect(dc, &area, panel.Window().Brush());
  DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
  const int length = GetWindowTextLengthW(panel.Handle());
  if (length == 0) return;
  std::wstring caption(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(panel.Handle(), caption.data(), length + 1);
  const HFONT font = panel.Window().Font();
  const HGDIOBJ previous = font != nullptr ? SelectObject(dc, font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, panel.Window().TextColour());
  DrawTextW(dc, caption.c_str(), length, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (previous != nullptr) SelectObject(dc, previous);
}

// The presented pixels at the top-left corner, each an m×m block of the
// display's pixels, those that cover dirty alone uploaded. What they do
// not cover (all of it before the first Present) shows the parent's
// colour, which is the window's: panels and group boxes have it too.
void PaintImage(const TWin32Control& image, HDC dc, const RECT& dirty) {
  RECT area;
  GetClientRect(image.Handle(), &area);
  int columns = 0;  // that the pixels cover
  int rows = 0;
  if (const TPixelBuffer* pixels = image.Pixels(); pixels != nullptr && pixels->Width > 0 && pixels->Height > 0 &&
                                                   pixels->Pixels.size() >= static_cast<size_t>(pixels->Width) *
                                                                                static_cast<size_t>(pixels->Height)) {
    const int m = image.Magnification();
    const int left = std::max<int>(dirty.left / m, 0);
    const int top = std::max<int>(dirty.top / m, 0);
    const int right = std::min<int>((dirty.right + m - 1) / m, pixels->Width);
    const int bottom = std::min<int>((dirty.bottom + m - 1) / m, pixels->Height);
    columns = pixels->Width * m;
    rows = pixels->Height * m;
    if (left < right && top < bottom && m > 1) {
      // Nearest pixel: each one repeated over its block, none blended.
      const BITMAPINFO info = TopDownInfo(pixels->Width, bottom - top);
      const int previous = SetStretchBltMode(dc, COLORONCOLOR);
      StretchDIBits(dc, left * m, top * m, (right - left) * m, (bottom - top) * m, left, 0, right - left, bottom - top,
                    pixels->Pixels.data() + static_cast<size_t>(top) * static_cast<size_t>(pixels->Width), &info,
                    DIB_RGB_COLORS, SRCCOPY);
      SetStretchBltMode(dc, previous);
    } else if (left < right && top < bottom) {
      // A DIB of just the rows to upload, starting at the first of them: a
      // source rectangle starting at its top row means the same whichever
      // way the system counts rows.
      const BITMAPINFO info = TopDownInfo(columns, bottom - top);
      SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(right - left), static_cast<DWORD>(bottom - top), left, 0,
                        0, static_cast<UINT>(bottom - top),
                        pixels->Pixels.data() + static_cast<size_t>(top) * static_cast<size_t>(columns), &info,
                        DIB_RGB_COLORS);
    }
  }
  const RECT right{std::min<LONG>(columns, area.right), 0, area.right, area.bottom};
  const RECT below{0, std::min<LONG>(rows, area.bottom), right.left, area.bottom};
  if (right.left < right.right) FillRect(dc, &right, image.Window().Brush());
  if (below.top < below.bottom && below.left < below.right) FillRect(dc, &below, image.Window().Brush());
}

// Paint gets the area to repaint: what the system asks for, or all of it
// when printing.
template <void (*Paint)(const TWin32Control&, HDC, const RECT&)>
LRESULT PaintMessage(const TWin32Control& control, UINT message, WPARAM wParam) {
  if (message == WM_PRINTCLIENT) {
    RECT all;
    GetClientRect(control.Handle(), &all);
    Paint(control, reinterpret_cast<HDC>(wParam), all);
    return 0;
  }
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(control.Handle(), &paint);
  Paint(control, dc, paint.rcPaint);
  EndPaint(control.Handle(), &paint);
  return 0;
}

LRESULT CALLBACK PanelProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    if (const TWin32Control* panel = TWin32Control::FromHandle(handle)) {
      switch (message) {
        case WM_ERASEBKGND: return 1;  // the paint covers every pixel
        case WM_PAINT:
        case WM_PRINTCLIENT: return PaintMessage<PaintPanel>(*panel, message, wParam);
        default: break;
      }
      LRESULT result = 0;
      if (panel->Window().HandleContainerMessage(message, wParam, lParam, result)) return result;
    }
  } catch (...) {
    return 0;
  }
  return DefWindowProcW(handle, message, wParam, lParam);
}

LRESULT CALLBACK ImageProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    if (const TWin32Control* image = TWin32Control::FromHandle(handle)) {
      switch (message) {
        // No clearing before the picture: that is what would flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT:
        case WM_PRINTCLIENT: return PaintMessage<PaintImage>(*image, message, wParam);
        // It takes no input: the mouse goes to what lies beneath.
        case WM_NCHITTEST: return HTTRANSPARENT;
        default: break;
      }
    }
  } catch (...) {
    return 0;
  }
  return DefWindowProcW(handle, message, wParam, lParam);
}

// A button control sends a child's WM_COMMAND nowhere and paints only its
// frame and caption, leaving the area inside to its parent, which here does
// not paint beneath its children.
LRESULT CALLBACK GroupBoxProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  try {
    const auto* box = reinterpret_cast<const TWin32Control*>(data);
    if (message == WM_ERASEBKGND) {
      RECT area;
      GetClientRect(handle, &area);
      FillRect(reinterpret_cast<HDC>(wParam), &area, box->Window().Brush());
      return 1;
    }
    LRESULT result = 0;
    if (box->Window().HandleContainerMessage(message, wParam, lParam, result)) return result;
  } catch (...) {
    return 0;
  }
  return DefSubclassProc(handle, message, wParam, lParam);
}

void RegisterClassOf(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

}  // namespace

void TWin32Control::RegisterControlClasses(HINSTANCE instance) {
  RegisterClassOf(instance, kPanelClass, PanelProc);
  RegisterClassOf(instance, kImageClass, ImageProc);
}

void TWin32Control::UnregisterControlClasses(HINSTANCE instance) {
  UnregisterClassW(kPanelClass, instance);
  UnregisterClassW(kImageClass, instance);
}

void HoldControls(TWin32Control& groupBox) {
  SetWindowSubclass(groupBox.Handle(), GroupBoxProc, 0, reinterpret_cast<DWORD_PTR>(&groupBox));
}

void ReleaseControls(TWin32Control& groupBox) { RemoveWindowSubclass(groupBox.Handle(), GroupBoxProc, 0); }
