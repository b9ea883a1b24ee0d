// The headless application: display facts, dialogs, the loop and timers.
#include "platform/headless/HeadlessApp.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/core/Resources.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessTimer.h"
#include "platform/headless/HeadlessWindow.h"

std::unique_ptr<INativeApp> CreateNativeApp(INativeEventSink& onEndRequest) {
  return std::make_unique<THeadlessApp>(onEndRequest);
}

// Nobody may be at a screen: standard error is where a failure shows.
void ReportFatalError(const std::string& text) noexcept { std::fprintf(stderr, "%s\n", text.c_str()); }

namespace {

// A window that takes itself off the backend's list when it goes.
class TListedWindow : public THeadlessWindow {
 public:
  TListedWindow(std::vector<THeadlessWindow*>& list, INativeEventSink& onClose, INativeKeySink& onKey)
      : THeadlessWindow(onClose, onKey), List(list) {
    List.push_back(this);
  }
  ~TListedWindow() override { List.erase(std::remove(List.begin(), List.end(), this), List.end()); }

 private:
  std::vector<THeadlessWindow*>& List;
};

}  // namespace

std::string THeadlessApp::ExecutableTitle() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("wirecube") : exe.stem().string();
}

// The colours of a light scheme.
TColor THeadlessApp::SystemColor(TSystemColorIndex index) {
  switch (index) {
    case scBtnFace: return 0xF0F0F0;
    case scWindowText: return 0x000000;
  }
  return 0;
}

std::string_view THeadlessApp::EmbeddedResource(std::string_view name) { return RegisteredResource(name); }

std::unique_ptr<INativeWindow> THeadlessApp::MakeWindow(INativeEventSink& onClose, INativeKeySink& onKey) {
  return std::make_unique<TListedWindow>(Windows, onClose, onKey);
}

std::unique_ptr<INativeControl> THeadlessApp::MakeControl(TNativeKind kind, INativeWindow& window,
                                                          INativeControl* parent, INativeEventSink& events) {
  return std::make_unique<THeadlessControl>(kind, static_cast<THeadlessWindow&>(window),
                                            static_cast<THeadlessControl*>(parent), events);
}

std::unique_ptr<INativeTimer> THeadlessApp::MakeTimer(int intervalMs, INativeEventSink& onTick) {
  return std::make_unique<THeadlessTimer>(*this, intervalMs, onTick);
}

bool THeadlessApp::PickColor(INativeWindow*, TColor& color, TCustomColors& custom) {
  TColor chosen = color;
  TCustomColors edited = custom;
  const int quits = Quits;
  if (User == nullptr || !User->AnswerColorDialog(chosen, edited) || Quits != quits) return false;
  color = chosen & 0xFFFFFFu;
  custom = edited;
  return true;
}

void THeadlessApp::ShowError(const std::string& caption, const std::string& text) {
  if (User != nullptr) {
    User->ReadError(caption, text);
  } else {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}

void THeadlessApp::RunLoop() {
  Quitting = false;
  while (!Quitting && User != nullptr && User->Act()) {
  }
  // Nobody is left at the screen: its windows are closed as a user would
  // close them, and if that does not end the program, the session ends.
  for (size_t i = Windows.size(); i > 0 && !Quitting; --i) {
    if (Windows[i - 1]->Visible) Windows[i - 1]->Close();
  }
  if (!Quitting) RequestEnd();
  Quitting = false;
}
