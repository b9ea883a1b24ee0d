// The web backend: the program as a page. The window and its controls are
// HTML elements, timers are the page's intervals, and the dialogs are modal
// dialogs in the page.
//
// A page's loop never blocks, yet RunLoop, PickColor and ShowError are
// blocking calls. The program is built with Asyncify: when a loop finds no
// event to deliver, the program's whole stack is set aside and the page
// runs; the next event queued brings it back where it was. Everything the
// page reports is queued (library_wirecube.js) and delivered by whichever
// loop runs, one event at a time.
#pragma once

#include <vector>

#include "platform/core/Backend.h"
#include "platform/web/WebEvents.h"

class TWebApp : public INativeApp, private IWebEventTarget {
 public:
  explicit TWebApp(INativeEventSink& onEndRequest);
  ~TWebApp() override;
  TWebApp(const TWebApp&) = delete;
  TWebApp& operator=(const TWebApp&) = delete;

  std::string ExecutableTitle() override;
  TColor SystemColor(TSystemColorIndex index) override;
  // 96 times the page's device pixel ratio: a zoom or a dense screen is a
  // display of more dots to the inch, and the layout grows on it.
  int PixelsPerInch() override;
  int TextHeight(const TFontSpec& font) override;
  // The page's visible area: the window's screen.
  bool WorkAreaAt(int x, int y, TScreenArea& area) override;
  bool SystemPlacesWindows() override { return false; }
  std::string_view EmbeddedResource(std::string_view name) override;
  std::unique_ptr<INativeWindow> MakeWindow(INativeEventSink& onClose, INativeKeySink& onKey) override;
  std::unique_ptr<INativeControl> MakeControl(TNativeKind kind, INativeWindow& window, INativeControl* parent,
                                              INativeEventSink& events) override;
  std::unique_ptr<INativeTimer> MakeTimer(int intervalMs, INativeEventSink& onTick) override;
  bool PickColor(INativeWindow* owner, TColor& color, TCustomColors& custom) override;
  void ShowError(const std::string& caption, const std::string& text) override;
  void RunLoop() override;
  void Quit() override;

  TWebEvents& Events() { return FEvents; }
  // The number under which the page asks the program to end.
  int EndRequestTarget() const { return FEndTarget; }

 private:
  void WebEvent(TWebEventKind kind, int arg) noexcept override;
  // Delivers events until the dialog is answered, or until Quit closes it
  // meanwhile; closes it and returns its answer (0 cancelled).
  int RunModal(int dialog, std::uint32_t* color, std::uint32_t* custom);
  bool IsOpen(int dialog) const;

  INativeEventSink& FOnEndRequest;
  TWebEvents FEvents;
  int FEndTarget = 0;
  bool FQuitting = false;
  // The dialogs open in the page, innermost last.
  std::vector<int> FOpenDialogs;
};
