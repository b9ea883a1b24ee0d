// The headless backend's state-keeping native objects.
#include "platform/headless/Headless.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/Application.h"

namespace {
THeadlessApp* TheInstance = nullptr;
}  // namespace

std::unique_ptr<INativeApp> CreateNativeApp() { return std::make_unique<THeadlessApp>(); }

void THeadlessControl::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

void THeadlessControl::Present(const TPixelBuffer& pixels) {
  Shown = pixels;
  ++PresentCount;
}

void THeadlessControl::Click() {
  if (Enabled) Events.NativeEvent();
}

void THeadlessWindow::SetClientSize(int width, int height) {
  ClientWidth = width;
  ClientHeight = height;
}

void THeadlessWindow::SetPosition(int left, int top) {
  Left = left;
  Top = top;
}

void THeadlessWindow::Close() {
  Visible = false;
  OnClose.NativeEvent();
}

THeadlessTimer::~THeadlessTimer() {
  if (TheInstance != nullptr) {
    auto& timers = TheInstance->Timers;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
  }
}

void THeadlessTimer::Start(int intervalMs) {
  Interval = intervalMs;
  Due = THeadlessApp::Instance().Now() + intervalMs;
  Running = true;
}

THeadlessApp::THeadlessApp() { TheInstance = this; }

THeadlessApp::~THeadlessApp() {
  if (TheInstance == this) TheInstance = nullptr;
}

THeadlessApp& THeadlessApp::Instance() {
  // The application object makes its backend at first use.
  if (TheInstance == nullptr) Application->Native();
  return *TheInstance;
}

std::string THeadlessApp::ExecutableTitle() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("wirecube") : exe.stem().string();
}

// The colours of a light Windows-like scheme.
TColor THeadlessApp::SystemColor(TSystemColorIndex index) {
  switch (index) {
    case scBtnFace: return 0xF0F0F0;
    case scWindowText: return 0x000000;
  }
  return 0;
}

int THeadlessApp::TextHeight(const TFontSpec&) { return DisplayTextHeight; }

std::unique_ptr<INativeWindow> THeadlessApp::MakeWindow(INativeEventSink& onClose) {
  return std::make_unique<THeadlessWindow>(onClose);
}

std::unique_ptr<INativeControl> THeadlessApp::MakeControl(TNativeKind kind, INativeWindow&, INativeControl* parent,
                                                            INativeEventSink& events) {
  return std::make_unique<THeadlessControl>(kind, static_cast<THeadlessControl*>(parent), events);
}

std::unique_ptr<INativeTimer> THeadlessApp::MakeTimer(INativeEventSink& onTick) {
  auto timer = std::make_unique<THeadlessTimer>(onTick);
  Timers.push_back(timer.get());
  return timer;
}

bool THeadlessApp::PickColor(INativeWindow*, TColor& color, TCustomColors& custom) {
  ++ColorDialogsShown;
  return ColorResponder ? ColorResponder(color, custom) : false;
}

void THeadlessApp::ShowError(const std::string& caption, const std::string& text) {
  ShownErrors.push_back({caption, text});
}

void THeadlessApp::RunLoop(INativeWindow& mainWindow) {
  QuitRequested = false;
  if (LoopScript) LoopScript(static_cast<THeadlessWindow&>(mainWindow));
}

void THeadlessApp::AdvanceTime(long long ms) {
  const long long until = Clock + ms;
  for (;;) {
    THeadlessTimer* next = nullptr;
    for (THeadlessTimer* t : Timers) {
      if (t->Running && t->Due <= until && (next == nullptr || t->Due < next->Due)) next = t;
    }
    if (next == nullptr) break;
    Clock = next->Due;
    next->Due += next->Interval;
    next->OnTick.NativeEvent();
  }
  Clock = until;
}
