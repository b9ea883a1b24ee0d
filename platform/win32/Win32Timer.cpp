// Timers: SetTimer on the application's window, one identifier each.
#include "platform/win32/Win32Timer.h"

#include "platform/core/Exception.h"
#include "platform/win32/Win32App.h"

TWin32Timer::TWin32Timer(TWin32App& app, int intervalMs, INativeEventSink& onTick)
    : FApp(app), FOnTick(onTick), FId(app.AddTimer(*this)) {
  if (SetTimer(FApp.AppWindow(), FId, static_cast<UINT>(intervalMs), nullptr) == 0) {
    // The destructor does not run when the constructor throws, so the identifier taken from
    // AddTimer is given up here.
    FApp.RemoveTimer(FId);
    throw Exception("The system timer could not be started");
  }
}

TWin32Timer::~TWin32Timer() {
  // The system timer stops before the application forgets its identifier.
  KillTimer(FApp.AppWindow(), FId);
  FApp.RemoveTimer(FId);
}
