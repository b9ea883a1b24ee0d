// Timers as system timers of the application's message window.
#pragma once

#include "platform/win32/Win32Support.h"

class TWin32App;

class TWin32Timer : public INativeTimer {
 public:
  TWin32Timer(TWin32App& app, INativeEventSink& onTick);
  ~TWin32Timer() override;

  void Start(int intervalMs) override;
  void Stop() override;

  // One WM_TIMER of this timer's. A stopped timer's WM_TIMER may still be
  // waiting in the queue (KillTimer leaves it there): it is dropped, and so
  // is every tick from Quit until the loop has returned.
  void Ticked();

 private:
  TWin32App& FApp;
  INativeEventSink& FOnTick;
  UINT_PTR FId;
  bool FRunning = false;
};
