// The timer component.
#include "platform/core/ExtCtrls.h"

#include <cstdint>

#include "platform/core/Application.h"
#include "platform/core/FormDescription.h"

bool TTimer::SetProperty(const std::string& name, const TFormValue& value) {
  if (name == "Enabled") SetEnabled(value.AsBool());
  else if (name == "Interval") SetInterval(value.AsInt(0, INT32_MAX));
  else return TComponent::SetProperty(name, value);
  return true;
}

void TTimer::SetEvent(const std::string& name, TNotifyEvent handler) {
  if (name != "OnTimer") return TComponent::SetEvent(name, std::move(handler));
  OnTimer = std::move(handler);
  UpdateTimer();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == FInterval) return;
  FInterval = milliseconds;
  // A new interval starts a new period.
  Native.reset();
  UpdateTimer();
}

// The timer runs while it is enabled, has a positive interval and a handler.
void TTimer::UpdateTimer() {
  const bool wanted = FEnabled && FInterval > 0 && OnTimer;
  if (!wanted) Native.reset();
  else if (!Native) Native = Application->Native().MakeTimer(FInterval, *this);
}

// Once the loop is ending no tick reaches the program: no frame follows a
// close.
void TTimer::NativeEvent() noexcept {
  if (Application->Terminating()) return;
  Application->Dispatch([this] {
    if (FEnabled && OnTimer) OnTimer(this);
  });
}
