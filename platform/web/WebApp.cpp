// The web application: display facts, the factories and the loop.
#include "platform/web/WebApp.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "platform/core/Resources.h"
#include "platform/web/WebControl.h"
#include "platform/web/WebTimer.h"
#include "platform/web/WebWindow.h"

std::unique_ptr<INativeApp> CreateNativeApp(INativeEventSink& onEndRequest) {
  return std::make_unique<TWebApp>(onEndRequest);
}

// In the page, where the program's window would have been, and on the
// browser's console.
void ReportFatalError(const std::string& text) noexcept { wirecube_report_fatal(text.c_str()); }

TWebApp::TWebApp(INativeEventSink& onEndRequest) : FOnEndRequest(onEndRequest) {
  FEndTarget = FEvents.Register(*this);
}

TWebApp::~TWebApp() { FEvents.Unregister(FEndTarget); }

std::string TWebApp::ExecutableTitle() {
  std::array<char, 256> name{};
  wirecube_program_name(name.data(), static_cast<int>(name.size()));
  return name.data();
}

// The browser's own colours for the user's scheme, by their CSS names.
TColor TWebApp::SystemColor(TSystemColorIndex index) {
  return ColorFromPageRgb(wirecube_css_color(index == scBtnFace ? "ButtonFace" : "CanvasText"));
}

int TWebApp::PixelsPerInch() { return wirecube_pixels_per_inch(); }

int TWebApp::TextHeight(const TFontSpec& font) { return wirecube_text_height(font.Name.c_str(), font.Height); }

bool TWebApp::WorkAreaAt(int, int, TScreenArea& area) {
  int bounds[4] = {};
  wirecube_work_area(bounds);
  area = {bounds[0], bounds[1], bounds[2], bounds[3]};
  return true;
}

std::string_view TWebApp::EmbeddedResource(std::string_view name) { return RegisteredResource(name); }

std::unique_ptr<INativeWindow> TWebApp::MakeWindow(INativeEventSink& onClose, INativeKeySink& onKey) {
  return std::make_unique<TWebWindow>(onClose, onKey, FEvents);
}

std::unique_ptr<INativeControl> TWebApp::MakeControl(TNativeKind kind, INativeWindow& window, INativeControl* parent,
                                                     INativeEventSink& events) {
  return std::make_unique<TWebControl>(kind, static_cast<TWebWindow&>(window), static_cast<TWebControl*>(parent),
                                       events, FEvents);
}

std::unique_ptr<INativeTimer> TWebApp::MakeTimer(int intervalMs, INativeEventSink& onTick) {
  return std::make_unique<TWebTimer>(FEvents, intervalMs, onTick);
}

void TWebApp::RunLoop() {
  FQuitting = false;
  while (!FQuitting) FEvents.WaitAndDeliverOne();
  FQuitting = false;
}

// An open dialog closes at once, as cancelled: its loop sees it gone.
void TWebApp::Quit() {
  FQuitting = true;
  for (const int dialog : FOpenDialogs) wirecube_dialog_close(dialog);
  FOpenDialogs.clear();
}

bool TWebApp::IsOpen(int dialog) const {
  return std::find(FOpenDialogs.begin(), FOpenDialogs.end(), dialog) != FOpenDialogs.end();
}

int TWebApp::RunModal(int dialog, std::uint32_t* color, std::uint32_t* custom) {
  FOpenDialogs.push_back(dialog);
  int result = -1;
  {
    const TWebModalScope modal(FEvents);
    while (IsOpen(dialog) && (result = wirecube_dialog_result(dialog, color, custom)) < 0) FEvents.WaitAndDeliverOne();
  }
  if (IsOpen(dialog)) {
    FOpenDialogs.erase(std::find(FOpenDialogs.begin(), FOpenDialogs.end(), dialog));
    wirecube_dialog_close(dialog);
  }
  return result < 0 ? 0 : result;
}

// The page writes the colours back only on OK.
bool TWebApp::PickColor(INativeWindow*, TColor& color, TCustomColors& custom) {
  std::uint32_t rgb = PageRgb(color);
  std::array<std::uint32_t, std::tuple_size_v<TCustomColors>> customRgb{};
  std::transform(custom.begin(), custom.end(), customRgb.begin(), PageRgb);
  if (RunModal(wirecube_colour_dialog_open(rgb, customRgb.data()), &rgb, customRgb.data()) != 1) return false;
  color = ColorFromPageRgb(rgb);
  std::transform(customRgb.begin(), customRgb.end(), custom.begin(), ColorFromPageRgb);
  return true;
}

void TWebApp::ShowError(const std::string& caption, const std::string& text) {
  RunModal(wirecube_error_box_open(caption.c_str(), text.c_str()), nullptr, nullptr);
}

void TWebApp::WebEvent(TWebEventKind kind, int) noexcept {
  if (kind == TWebEventKind::EndRequest) FOnEndRequest.NativeEvent();
}
