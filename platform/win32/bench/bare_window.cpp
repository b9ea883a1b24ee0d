// A bare Win32 window of the program's size, with a caption and a close box,
// and a 100 ms timer that only asks for a repaint: the floor for the
// program's CPU, memory and start-up time on Windows (bench/measure_wine.sh).
#include <windows.h>

namespace {

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      HBRUSH navy = CreateSolidBrush(RGB(0, 0, 128));
      FillRect(dc, &paint.rcPaint, navy);
      DeleteObject(navy);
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

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = BareWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<PCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = L"BareWindow";
  RegisterClassW(&windowClass);
  const DWORD style = WS_CAPTION | WS_SYSMENU;
  RECT frame{0, 0, 457, 545};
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
