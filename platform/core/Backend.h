// The seam between the platform core and a window-system backend.
//
// A backend implements these few interfaces and defines CreateNativeApp();
// the build links exactly one backend into each executable. Everything here
// is primitive on purpose: create a native thing, set its text, bounds,
// enabled and checked state, run the loop, start and stop a timer, ask for a
// colour, show a message, present pixels. Program logic stays in the core.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

// A 32-bit picture: each pixel 0xFFRRGGBB, rows top to bottom, no padding.
// This is the layout of both Qt's RGB32 images and 32-bit Windows DIBs, so
// backends can show it without converting.
struct TPixelBuffer {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

// How the backend reaches back into the core. The core routes every call
// through its guarded dispatch; a backend never calls program code directly.
class INativeEventSink {
 public:
  virtual void NativeEvent() = 0;

 protected:
  ~INativeEventSink() = default;
};

struct TFontSpec {
  std::string Name;
  int Height = 0;  // pixels; negative means the character height without leading
  TColor Color = 0;  // already resolved to RGB
};

enum class TNativeKind {
  Panel,        // a raised one-pixel bevel
  GroupBox,     // a frame with a caption
  Button,       // a push button, never a default button; reports clicks
  RadioButton,  // one item of a radio group; reports being chosen by the user
  Image,        // shows a picture file or a pixel buffer at its top-left corner
};

class INativeControl {
 public:
  virtual ~INativeControl() = default;
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetChecked(bool checked) = 0;
  // Image controls: the bytes of a picture file, decoded by the toolkit.
  virtual void SetPicture(std::string_view file) = 0;
  // Image controls: show these pixels from now on, repainting from them when
  // needed; the buffer outlives the control. Called after every change, once
  // the handler that drew has returned.
  virtual void Present(const TPixelBuffer& pixels) = 0;
};

class INativeWindow {
 public:
  virtual ~INativeWindow() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  // A fixed client size: the window cannot be resized, minimised from its
  // title bar or maximised; its title bar has a close box only.
  virtual void SetClientSize(int width, int height) = 0;
  // The outer top-left corner of the frame on the screen.
  virtual void SetPosition(int left, int top) = 0;
  virtual void SetColor(TColor rgb) = 0;
  virtual void SetFont(const TFontSpec& font) = 0;
  virtual void SetIcon(std::string_view file) = 0;
  // Keyboard focus moves through these controls in this order; the first that
  // accepts focus gets it when the window is activated.
  virtual void SetTabChain(const std::vector<INativeControl*>& chain) = 0;
  virtual void Show() = 0;
};

class INativeTimer {
 public:
  virtual ~INativeTimer() = default;
  virtual void Start(int intervalMs) = 0;
  virtual void Stop() = 0;
};

// The sixteen custom colours a colour dialog offers besides its basic ones.
using TCustomColors = std::array<TColor, 16>;

class INativeApp {
 public:
  virtual ~INativeApp() = default;

  // The executable's file name without directory or extension.
  virtual std::string ExecutableTitle() = 0;
  virtual TColor SystemColor(TSystemColorIndex index) = 0;
  // The display's logical resolution; fonts are scaled by it against the
  // resolution the layout was made for.
  virtual int PixelsPerInch() = 0;
  // The height of a line of text in this font on this display, as the form's
  // layout measures it (13 for the stored font on the reference display).
  virtual int TextHeight(const TFontSpec& font) = 0;

  // onClose: the user asked to close the window.
  virtual std::unique_ptr<INativeWindow> MakeWindow(INativeEventSink& onClose) = 0;
  // parent null: the window's client area.
  virtual std::unique_ptr<INativeControl> MakeControl(TNativeKind kind, INativeWindow& window,
                                                        INativeControl* parent,
                                                        INativeEventSink& events) = 0;
  virtual std::unique_ptr<INativeTimer> MakeTimer(INativeEventSink& onTick) = 0;

  // A modal colour dialog with color preselected and custom offered. Returns
  // true on OK with color and custom updated, false on Cancel. Timers go on
  // ticking while it is open.
  virtual bool PickColor(INativeWindow* owner, TColor& color, TCustomColors& custom) = 0;
  // A modal message box with an error icon and an OK button.
  virtual void ShowError(const std::string& caption, const std::string& text) = 0;
  // Runs the event loop until the user has closed mainWindow.
  virtual void RunLoop(INativeWindow& mainWindow) = 0;
  // Ends a running loop, as if the main window had been closed.
  virtual void Quit() = 0;
};

// Defined by the one backend linked into the executable.
std::unique_ptr<INativeApp> CreateNativeApp();
