// A bare Win32 window of the program's size, with a caption and a close box,
// and a 100 ms timer that only asks for a repaint: the floor for the
// program's CPU, memory and start-up time on Windows (bench/measure_wine.sh,
// which gives it the client size wirecube-frames --layout lists).
//   bare_window.exe brush W H   fills what it repaints with a brush
//   bare_window.exe full W H    uploads a whole W x H DIB at every tick
//   bare_window.exe cube W H    uploads only a rectangle of the cube's size
//                               (360 x 360 about the middle, what a frame
//                               of the program changes on average)
#include <windows.h>

#include <cwchar>
#include <vector>

namespace {

int Width = 0;
int Height = 0;
enum class TUpload { None, Full, Cube } Upload = TUpload::None;
std::vector<DWORD> Pixels;

void PaintDib(HDC dc, const RECT& area) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = Width;
  info.bmiHeader.biHeight = -(area.bottom - area.top);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, area.left, 0, 0,
                    area.bottom - area.top, Pixels.data() + static_cast<size_t>(area.top) * Width, &info,
                    DIB_RGB_COLORS);
}

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER: {
      const RECT cube{Width / 2 - 180, Height / 2 - 180, Width / 2 + 180, Height / 2 + 180};
      InvalidateRect(window, Upload == TUpload::Cube ? &cube : nullptr, FALSE);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      if (Upload == TUpload::None) {
        HBRUSH navy = CreateSolidBrush(RGB(0, 0, 128));
        FillRect(dc, &paint.rcPaint, navy);
        DeleteObject(navy);
      } else {
        PaintDib(dc, paint.rcPaint);
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int show) {
  wchar_t mode[8] = {};
  if (std::swscanf(arguments, L"%7ls %d %d", mode, &Width, &Height) != 3 || Width <= 0 || Height <= 0) return 2;
  if (std::wcscmp(mode, L"full") == 0) Upload = TUpload::Full;
  if (std::wcscmp(mode, L"cube") == 0) Upload = TUpload::Cube;
  Pixels.assign(static_cast<size_t>(Width) * Height, 0x000080);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = BareWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<PCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = L"BareWindow";
  RegisterClassW(&windowClass);
  const DWORD style = WS_CAPTION | WS_SYSMENU;
  RECT frame{0, 0, Width, Height};
  AdjustWindowRect(&frame, style, FALSE);
  HWND window = CreateWindowW(L"BareWindow", L"bare", style, 418, 106, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  SetTimer(window, 1, 100, nullptr);
  ShowWindow(window, show);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
