// The timer: a periodic event on the user-interface thread.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Backend.h"
#include "platform/core/Component.h"

class TTimer : public TComponent, private INativeEventSink {
 public:
  using TComponent::TComponent;
  const char* ClassName() const override { return "TTimer"; }
  bool SetProperty(const std::string& name, const TFormValue& value) override;
  bool HasEvent(const std::string& name) const override { return name == "OnTimer"; }
  void SetEvent(const std::string& name, TNotifyEvent handler) override;

  bool Enabled() const { return FEnabled; }
  // Enabling an enabled timer changes nothing: its period is not restarted.
  void SetEnabled(bool enabled);
  int Interval() const { return FInterval; }
  void SetInterval(int milliseconds);
  TNotifyEvent OnTimer;

 private:
  void NativeEvent() noexcept override;
  void UpdateTimer();

  bool FEnabled = true;
  int FInterval = 1000;
  // The system's timer, there only while the timer runs: a stopped timer
  // costs the system nothing, and a tick of one that has gone, even one
  // already due, cannot reach the handler.
  std::unique_ptr<INativeTimer> Native;
};
