// Timers: SetTimer on the application's message window, one identifier each.
#include "platform/win32/Win32Timer.h"

#include "platform/core/Exception.h"
#include "platform/win32/Win32App.h"

TWin32Timer::TWin32Timer(TWin32App& app, INativeEventSink& onTick)
    : FApp(app), FOnTick(onTick), FId(app.AddTimer(*this)) {}

TWin32Timer::~TWin32Timer() {
  Stop();
  FApp.RemoveTimer(FId);
}

// Setting a running timer again starts a new period.
void TWin32Timer::Start(int intervalMs) {
  if (SetTimer(FApp.TimerWindow(), FId, static_cast<UINT>(intervalMs), nullptr) == 0) {
    throw Exception("The system timer could not be started");
  }
  FRunning = true;
}

void TWin32Timer::Stop() {
  if (!FRunning) return;
  KillTimer(FApp.TimerWindow(), FId);
  FRunning = false;
}

void TWin32Timer::Ticked() {
  if (FRunning && !FApp.Quitting()) DeliverEvent(FOnTick);
}
