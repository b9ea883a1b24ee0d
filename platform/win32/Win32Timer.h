// Timers as system timers of the application's window.
#pragma once

#include "platform/win32/Win32Support.h"

class TWin32App;

class TWin32Timer : public INativeTimer {
 public:
  // Throws Exception if the system has no timer to give.
  TWin32Timer(TWin32App& app, int intervalMs, INativeEventSink& onTick);
  // KillTimer leaves a WM_TIMER that is already waiting in the queue; it
  // finds no timer of this identifier, which is never used again.
  ~TWin32Timer() override;

  // One WM_TIMER of this timer's.
  void Ticked() { FOnTick.NativeEvent(); }

 private:
  TWin32App& FApp;
  INativeEventSink& FOnTick;
  UINT_PTR FId;
};
