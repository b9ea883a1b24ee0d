// The conformance suite's driver for the web backend, and the suite's start:
// the suite runs as a page in a real browser. The user's hands are events
// dispatched on the page's elements, at the point a user would click; the
// keys reach the window's own key handling as the browser's would; time is
// the page's own, passing while the program waits for the page.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/web/WebApp.h"
#include "platform/web/WebControl.h"
#include "platform/web/WebWindow.h"
#include "tests/seam/SeamDriver.h"

namespace {

// A click where a user's would land: the middle of a button, the indicator
// of a radio button; whatever lies there in the page gets it.
EM_JS(void, wc_test_click, (int node), {
  var element = Wirecube.node(node);
  var aim = element._wcFocus && element._wcFocus.type === 'radio' ? element._wcFocus : element;
  var box = aim.getBoundingClientRect();
  var hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
  if (hit) hit.click();
});

EM_JS(void, wc_test_key, (const char* key, int shift, int alt), {
  var target = document.activeElement || document.body;
  var name = UTF8ToString(key);
  ['keydown', 'keyup'].forEach(function(type) {
    target.dispatchEvent(new KeyboardEvent(type, {key: name, shiftKey: !!shift, altKey: !!alt, bubbles: true, cancelable: true}));
  });
});

EM_JS(void, wc_test_close_box, (int window), { Wirecube.node(window).querySelector('.wc-close').click(); });

// Whether a radio item shows itself checked, as the user sees it.
EM_JS(int, wc_test_shows_checked, (int control), { return Wirecube.node(control)._wcFocus.checked ? 1 : 0; });
EM_JS(int, wc_test_tab_stop, (int control), { return Wirecube.node(control)._wcFocus.tabIndex >= 0 ? 1 : 0; });

// An event in the page's queue, as the page itself would post it.
EM_JS(void, wc_test_post, (const char* kind, int target), { Wirecube.post(UTF8ToString(kind), target); });

// How many dialogs of a kind are open.
EM_JS(int, wc_test_dialog_open, (const char* kind), {
  var open = document.querySelectorAll('dialog.' + UTF8ToString(kind) + '[open]');
  return open.length;
});

EM_JS(void, wc_test_dialog_press, (const char* kind, const char* button), {
  var open = document.querySelectorAll('dialog.' + UTF8ToString(kind) + '[open]');
  open[open.length - 1].querySelector('.' + UTF8ToString(button)).click();
});

// The colour the open colour dialog shows, and typing another (0xRRGGBB).
EM_JS(std::uint32_t, wc_test_dialog_colour, (), {
  return parseInt(document.querySelector('dialog.wc-colour-dialog[open] .wc-hex').value.substr(1), 16);
});

EM_JS(void, wc_test_dialog_type_colour, (std::uint32_t rgb), {
  var field = document.querySelector('dialog.wc-colour-dialog[open] .wc-hex');
  field.value = Wirecube.colour(rgb);
  field.dispatchEvent(new Event('input', {bubbles: true}));
});

EM_JS(void, wc_test_error_box, (char* caption, char* text, int size), {
  var box = document.querySelector('dialog.wc-error-box[open]');
  stringToUTF8(box.querySelector('.wc-modal-caption').textContent, caption, size);
  stringToUTF8(box.querySelector('.wc-error-text').textContent, text, size);
});

// A canvas's pixels as 0xFFRRGGBB into pixels (width by height, the
// canvas's own size), for an image control or the window's icon.
EM_JS(int, wc_test_canvas_size, (int node, int icon), {
  var canvas = icon ? Wirecube.node(node)._wcIcon : Wirecube.node(node)._wcCanvas;
  return canvas.width << 16 | canvas.height;
});

EM_JS(void, wc_test_canvas_pixels, (int node, int icon, std::uint32_t* pixels), {
  var canvas = icon ? Wirecube.node(node)._wcIcon : Wirecube.node(node)._wcCanvas;
  var bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  for (var i = 0; i < canvas.width * canvas.height; ++i) {
    HEAPU32[(pixels >> 2) + i] = (0xFF000000 | bytes[4 * i] << 16 | bytes[4 * i + 1] << 8 | bytes[4 * i + 2]) >>> 0;
  }
});

// How many device pixels wide the page shows each of an image control's
// pixels as: its canvas's size on the screen over its own, with
// image-rendering that repeats pixels rather than blending them.
EM_JS(int, wc_test_canvas_magnification, (int node), {
  var canvas = Wirecube.node(node)._wcCanvas;
  if (!canvas.width) return 1;
  var shown = canvas.getBoundingClientRect().width * devicePixelRatio / canvas.width;
  var blocks = Math.round(shown);
  var crisp = blocks == 1 || getComputedStyle(canvas).imageRendering == 'pixelated';
  return Math.abs(shown - blocks) < 0.01 && crisp ? blocks : 0;
});

EM_ASYNC_JS(void, wc_test_wait, (int modal, int ms), { await Wirecube.whenEvent(modal, ms); });

// The window's frame as the page lays it out and the page's visible area,
// in device pixels: left, top, width, height of each.
EM_JS(void, wc_test_frame_on_screen, (int node, int* boxes), {
  var box = Wirecube.node(node).getBoundingClientRect(), view = document.documentElement;
  var ratio = window.devicePixelRatio || 1;
  HEAP32.set([box.left, box.top, box.width, box.height, 0, 0, view.clientWidth, view.clientHeight]
    .map(function(v) { return Math.round(v * ratio); }), boxes >> 2);
});

EM_JS(void, wc_test_done, (int status), { document.documentElement.setAttribute('data-wirecube-tests', status); });

TWebApp& App() { return static_cast<TWebApp&>(Application->Native()); }
TWebWindow& Window() { return static_cast<TWebWindow&>(Form1->NativeWindow()); }
TWebControl& NativeOf(const TControl& control) { return *static_cast<TWebControl*>(control.Handle()); }

// Delivers what is queued now, as a toolkit's test tools deliver the
// events they made.
void DeliverQueued() {
  while (App().Events().DeliverOne()) {
  }
}

// Lets the page's clock run for ms milliseconds, delivering events.
void PassTime(int ms) {
  const double deadline = emscripten_get_now() + ms;
  for (;;) {
    DeliverQueued();
    const double left = deadline - emscripten_get_now();
    if (left <= 0) return;
    wc_test_wait(App().Events().ModalDepth > 0, static_cast<int>(left) + 1);
  }
}

// Runs action once a dialog of kind is open, from inside the dialog's own
// loop: a timer of the page's looks every 10 ms, as a user would look.
class TDialogWatch : private INativeEventSink {
 public:
  void WhenOpen(const char* kind, std::function<void()> action) {
    Kind = kind;
    Action = std::move(action);
    Poll = Application->Native().MakeTimer(10, *this);
  }

 private:
  void NativeEvent() noexcept override {
    if (wc_test_dialog_open(Kind) == 0) return;
    Poll.reset();
    const std::function<void()> action = std::move(Action);
    action();
  }
  const char* Kind = "";
  std::function<void()> Action;
  std::unique_ptr<INativeTimer> Poll;
};

// Runs a script once the loop it was given to has started.
class TLoopScript : private INativeEventSink {
 public:
  void RunIn(std::function<void()> script) {
    Script = std::move(script);
    Start = Application->Native().MakeTimer(1, *this);
    Application->Run();
  }

 private:
  void NativeEvent() noexcept override {
    Start.reset();
    const std::function<void()> script = std::move(Script);
    script();
  }
  std::function<void()> Script;
  std::unique_ptr<INativeTimer> Start;
};

const char* KeyName(TNativeKey key) {
  switch (key) {
    case TNativeKey::Tab:
    case TNativeKey::ShiftTab: return "Tab";
    case TNativeKey::Up: return "ArrowUp";
    case TNativeKey::Down: return "ArrowDown";
    case TNativeKey::Left: return "ArrowLeft";
    case TNativeKey::Right: return "ArrowRight";
    case TNativeKey::Space: return " ";
    case TNativeKey::Return: return "Enter";
  }
  return "";
}

TPixelBuffer CanvasPixels(int node, bool icon) {
  const int size = wc_test_canvas_size(node, icon);
  TPixelBuffer pixels{size >> 16, size & 0xFFFF, {}};
  pixels.Pixels.resize(static_cast<size_t>(pixels.Width) * pixels.Height);
  if (!pixels.Pixels.empty()) wc_test_canvas_pixels(node, icon, pixels.Pixels.data());
  return pixels;
}

class TWebSeamDriver : public ISeamDriver {
 public:
  void ShowWindow() override {
    Form1->Show();
    DeliverQueued();
  }

  void ClickNative(INativeControl& control) override {
    wc_test_click(static_cast<TWebControl&>(control).Node);
    DeliverQueued();
  }

  void PressKey(TNativeKey key) override {
    wc_test_key(KeyName(key), key == TNativeKey::ShiftTab, false);
    DeliverQueued();
  }

  bool TypeAccelerator(char letter) override {
    const char name[2] = {static_cast<char>(letter | 0x20), '\0'};
    wc_test_key(name, false, true);
    wc_test_key(name, false, false);
    DeliverQueued();
    return true;
  }

  INativeControl* Focused() override { return Window().FocusedControl(); }
  bool ShowsChecked(const TRadioGroup& group, int index) override {
    return wc_test_shows_checked(static_cast<TWebControl*>(group.ItemHandle(index))->Node) != 0;
  }
  bool IsTabStop(const INativeControl& control) override {
    return wc_test_tab_stop(static_cast<const TWebControl&>(control).Node) != 0;
  }

  void LetTimePass(int ms) override { PassTime(ms); }
  // The program's thread is the page's: while it runs, nothing of the page
  // does, and the intervals that fall due tick once it lets the page run.
  void KeepBusy(int ms) override {
    const double until = emscripten_get_now() + ms;
    while (emscripten_get_now() < until) {
    }
  }

  void AnswerNextColorDialog(std::optional<TColor> choice, TColor* preselected,
                             std::function<void()> whileOpen) override {
    Watch.WhenOpen("wc-colour-dialog", [=] {
      if (preselected != nullptr) *preselected = ColorFromPageRgb(wc_test_dialog_colour());
      if (whileOpen) whileOpen();
      if (wc_test_dialog_open("wc-colour-dialog") == 0) return;
      if (choice) wc_test_dialog_type_colour(PageRgb(*choice));
      wc_test_dialog_press("wc-colour-dialog", choice ? "wc-ok" : "wc-cancel");
    });
  }

  void ChangeThenCancelNextColorDialog(TColor colour) override {
    Watch.WhenOpen("wc-colour-dialog", [=] {
      wc_test_dialog_type_colour(PageRgb(colour));
      wc_test_dialog_press("wc-colour-dialog", "wc-add");
      wc_test_dialog_press("wc-colour-dialog", "wc-cancel");
    });
  }

  void AnswerNextErrorBox(std::function<void(const std::string&, const std::string&)> seen) override {
    Watch.WhenOpen("wc-error-box", [=] {
      std::array<char, 1024> caption{};
      std::array<char, 1024> text{};
      wc_test_error_box(caption.data(), text.data(), static_cast<int>(caption.size()));
      seen(caption.data(), text.data());
      if (wc_test_dialog_open("wc-error-box") > 0) wc_test_dialog_press("wc-error-box", "wc-ok");
    });
  }

  void CloseWindow() override {
    wc_test_close_box(Window().Node);
    DeliverQueued();
  }
  // What the page's end request queues.
  void RequestEnd() override {
    wc_test_post("EndRequest", App().EndRequestTarget());
  }

  void RunLoop(std::function<void()> script) override { Script.RunIn(std::move(script)); }

  // The page's canvas over the window's colour: the page draws the controls,
  // but a page cannot read its own screen, so nothing shows what lies above.
  TPixelBuffer ShownPixels(const TControl& control) override {
    const TWebControl& native = NativeOf(control);
    TPixelBuffer shown{native.Width, native.Height, {}};
    shown.Pixels.assign(static_cast<size_t>(native.Width) * native.Height, PixelFromColor(Window().Color));
    if (native.Kind != TNativeKind::Image) return shown;
    const TPixelBuffer own = CanvasPixels(native.Node, false);
    // A canvas shown in no whole blocks, or blurred, shows none of its
    // pixels as they are.
    const int m = wc_test_canvas_magnification(native.Node);
    if (m == 0) return {};
    for (int y = 0; y < std::min(own.Height * m, shown.Height); ++y) {
      for (int x = 0; x < std::min(own.Width * m, shown.Width); ++x) {
        shown.Pixels[static_cast<size_t>(y) * shown.Width + x] =
            own.Pixels[static_cast<size_t>(y / m) * own.Width + x / m];
      }
    }
    return shown;
  }

  TPixelBuffer WindowIcon() override { return CanvasPixels(Window().Node, true); }
  std::optional<TFrameOnScreen> FrameOnScreen() override {
    int boxes[8] = {};
    wc_test_frame_on_screen(Window().Node, boxes);
    return TFrameOnScreen{{boxes[0], boxes[1], boxes[2], boxes[3]}, {boxes[4], boxes[5], boxes[6], boxes[7]}};
  }
  bool DrawsControls() const override { return false; }

 private:
  TDialogWatch Watch;
  TLoopScript Script;
};

std::unique_ptr<TWebSeamDriver> TheDriver;

}  // namespace

ISeamDriver& SeamDriver() { return *TheDriver; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  int result = 1;
  {
    TApplicationScope platform;
    TheDriver = std::make_unique<TWebSeamDriver>();
    result = RUN_ALL_TESTS();
    TheDriver.reset();
  }
  wc_test_done(result);
  return result;
}
