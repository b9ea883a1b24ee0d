// The seam between the platform core and a window-system backend: the whole
// contract.
//
// A backend is one folder, platform/<name>/, which implements the five
// interfaces below and defines the two functions at the end. The build links
// exactly one backend into each executable. Everything here is primitive on
// purpose: create a native thing, set its text, bounds, enabled, checked and
// tab-stop state, give it the focus, run the loop, start a timer, ask for a
// colour, show a message, present pixels. The core decides every rule it can
// (which item of a radio group is the tab stop, what each key does, where the
// focus goes first and when its control is disabled, which ticks are
// dropped, what an exception does, how the program ends) and pushes the
// outcome down through these primitives; a backend reports what happened and
// carries the outcome out, adding only what its toolkit must do itself:
// painting, modal loops, the keys the toolkit keeps.
//
// The rules every backend keeps; the conformance suite (tests/seam) checks
// each of them on every backend.
//
// Calls and events
// - Everything runs on one thread. The core calls into the backend, and the
//   backend reports what the user or the system did through the
//   INativeEventSink it was given, from its event loop. Events are delivered
//   one at a time, never while another is being handled, except inside the
//   modal loops of PickColor and ShowError, where timer ticks (and nothing
//   else of this window) go on being delivered.
// - NativeEvent never throws: the core keeps every exception on its side.
// - No call the core makes calls back into the core, except RunLoop,
//   PickColor and ShowError, which run event loops. In particular setting a
//   radio button's checked state from the core is never reported as a
//   choice, and Quit reports nothing.
// - A disabled control reports nothing, whatever the user does to it.
// - Only Quit ends RunLoop. When the system asks the program to end (a
//   signal, the session ending, a quit message from elsewhere), the backend
//   reports it through the sink given to CreateNativeApp, from whichever
//   loop runs, and the core decides: it ends the loop with Quit.
// - Quit also closes a colour dialog or an error box that is open, at once
//   and as cancelled: PickColor returns false with nothing changed, and
//   ShowError returns, once the event being handled has returned. So the
//   program asked to end while a dialog is open ends as at any other time,
//   keeping nothing of the dialog.
// - A timer ticks from its creation until it is destroyed, and a destroyed
//   timer's ticks, even one that was already due, are never reported. (The
//   core drops ticks from Quit until RunLoop has returned, and stops a timer
//   by destroying it.)
//
// Pictures
// - Pixels cross the seam, never picture files: images, the icon and frames
//   are TPixelBuffers that the core has decoded or drawn.
// - Present() shows a buffer at the control's top-left corner, each of its
//   pixels an exact m×m block of display pixels for the control's
//   magnification m (1 until SetMagnification says otherwise), nearest
//   pixel, never smoothed; and repaints from it whenever the screen needs
//   it, without clearing first.
// - Present() says which part of the buffer changed: outside that rectangle
//   the buffer holds what the control already shows, so the backend need
//   repaint and upload only the rectangle. It may repaint more, never less.
//   The core passes the whole buffer for a control's first Present and for
//   a buffer other than the last one presented to it.
//   The screen shows the buffer's new pixels only once control is back in
//   the event loop: the core presents after the handler that drew has
//   returned, so every frame is seen whole. Before the first Present an
//   image control shows nothing of its own, and so does any part of it that
//   the buffer does not cover: its parent shows through.
// - An image control lies below every other control of its parent, whatever
//   the order of creation, and takes no input.
//
// Keyboard and focus
// - SetTabChain gives the controls that can take the keyboard focus (push
//   buttons and radio buttons) in tab order; SetTabStop says which of them
//   Tab stops at. The core makes every push button a stop and, of the items
//   of one radio group, exactly one: the checked item, or the first when
//   none is checked.
// - The core decides what a key does; the backend carries it out. The
//   window reports a key pressed in it through the INativeKeySink given to
//   MakeWindow, and the core answers with Focus() for the control that takes
//   the focus and runs a click itself, as the clicked control's own (the
//   backend reports nothing for it). What the core answers:
//   - Tab moves the focus to the next tab stop of the chain, Shift+Tab to
//     the previous one, wrapping at the ends and skipping disabled controls
//     (and the controls inside a disabled one).
//   - On a radio button, Up and Left choose the previous item of its group,
//     Down and Right the next, wrapping at the ends and skipping disabled
//     items; the item chosen takes the focus.
//   - Space clicks the focused push button or radio button. Return clicks
//     the focused push button and does nothing on a radio button: no push
//     button is a default button, so Return does nothing else.
//   - Arrow keys on a push button: nothing; they are the toolkit's own
//     affair.
// - A backend reports the arrow keys on a radio button and Return, always,
//   holding back its toolkit's own handling of them. Tab, Shift+Tab and
//   Space it reports too, or leaves to a toolkit that does with them what
//   the core would: moves the focus along the chain (from which a destroyed
//   control has gone), or presses the focused button.
// - The core gives the focus itself: to the first enabled tab stop once the
//   window is shown, and, before it disables a control that has the focus
//   or holds the control that has it, to the next one. Focus() takes effect
//   at once, or when the window becomes active if it is not;
//   FocusedControl() reports the window's focus.
//
// Text, colours and sizes
// - Strings are UTF-8 and are shown as they are: no character is a
//   mnemonic or markup, so "&" shows as itself and no key presses a control
//   by its caption.
// - Colours crossing the seam are RGB values (TColor, 0x00BBGGRR), never
//   system colours; the core resolves those through SystemColor.
// - Positions and sizes are in pixels of the display, in the parent's client
//   area; the core has already scaled the layout to the display.
//
// Scale
// - The core decides the window's scale s once, as it loads the window's
//   layout, before it is shown: the display's scale (PixelsPerInch / 96,
//   which includes a toolkit's own scale factor or a device pixel ratio),
//   capped at the largest scale at which the whole frame (the client area
//   grown by s, plus FrameMargins) fits the work area that WorkAreaAt gives
//   for the designed top-left corner, and never below 1: a layout smaller
//   than designed would cut off the drawing, whose size is fixed.
// - The whole part m = floor(s) magnifies, and the layout and its fonts
//   grow by s in display pixels: the layout is made as for 96·d dots per
//   inch (d = s / m), growing by the ratio of the TextHeight measured for
//   the font made for 96·d to the one the layout was made for, capped where
//   the frame m times that size would no longer fit; then every position
//   and size grows m times. The fonts shown are made for 96·s.
// - An image control's canvas is its laid-out size divided by m, and the
//   backend shows each of its pixels as an exact m×m block
//   (SetMagnification). So 200 % shows the window as at 100 %, only
//   sharper; 125 % and 150 % keep 1:1 pixels in a larger layout.
// - Where even s = 1 does not fit, the placement rule below keeps the
//   caption and the close box on the screen.
// - The core computes s, m and d; a backend carries out the magnification
//   it is given and decides no scale of its own.
//
// Placement
// - The core places the window before it shows it: at its designed
//   position where the whole frame fits in the work area (the screen less
//   its panels and docks) that WorkAreaAt gives for the designed top-left
//   corner; otherwise moved, axis by axis, just enough to fit; along an axis
//   where the frame is larger than the work area, at the work area's start,
//   so that the caption and the close box stay on the screen. The frame is
//   the client size grown by FrameMargins. SetPosition gets the frame's
//   outer corner so decided.
// - Where the system places windows itself (a Wayland compositor),
//   SystemPlacesWindows says so and the core calls no SetPosition; the work
//   area still bounds the window's scale.
//
// Lifetime and failure
// - The core owns every object a backend makes for it and destroys them in
//   one order: a control's child controls before the control, every control
//   and timer before its window, and all of them before the INativeApp,
//   which goes last.
// - A factory (CreateNativeApp and the Make functions) that the system
//   refuses throws Exception, saying what could not be made; it never
//   returns null.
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

// A rectangle of a buffer's pixels: columns Left to Right and rows Top to
// Bottom, the right and bottom edges exclusive. Empty when Left >= Right or
// Top >= Bottom.
struct TRect {
  int Left, Top, Right, Bottom;
};

// How the backend reaches back into the core. The core routes every call
// through its guarded dispatch; a backend never calls program code directly.
class INativeEventSink {
 public:
  // Never throws.
  virtual void NativeEvent() noexcept = 0;

 protected:
  ~INativeEventSink() = default;
};

// The keys whose rules the core keeps (see Keyboard and focus above).
enum class TNativeKey { Tab, ShiftTab, Up, Down, Left, Right, Space, Return };

// How a window reports the keys pressed in it.
class INativeKeySink {
 public:
  // key went to the window's focused control. Never throws.
  virtual void NativeKey(TNativeKey key) noexcept = 0;

 protected:
  ~INativeKeySink() = default;
};

// A rectangle of the screen, in pixels of the display.
struct TScreenArea {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// How far a window's frame reaches beyond its client area on each side; the
// title bar is part of Top.
struct TFrameMargins {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TFontSpec {
  std::string Name;
  int Height = 0;  // pixels; negative means the character height without leading
  TColor Color = 0;
};

enum class TNativeKind {
  Panel,        // a raised one-pixel bevel in the window's colour
  GroupBox,     // a frame with a caption
  Button,       // a push button; reports clicks
  RadioButton,  // one item of a radio group; reports being chosen by the user
  Image,        // shows presented pixels at its top-left corner
};

class INativeControl {
 public:
  virtual ~INativeControl() = default;
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // Radio buttons only. Setting one checked does not uncheck the others:
  // the core sets every item of its group.
  virtual void SetChecked(bool checked) = 0;
  // Push buttons and radio buttons only: whether Tab and Shift+Tab stop
  // here. A new control is no tab stop until the core says so.
  virtual void SetTabStop(bool tabStop) = 0;
  // Image controls only: show these pixels from now on; changed, within the
  // buffer, holds every pixel that differs from what the control shows (see
  // Pictures above). The buffer outlives the control, and its pixels change
  // only before another Present.
  virtual void Present(const TPixelBuffer& pixels, const TRect& changed) = 0;
  // Image controls only: each pixel of what Present shows from now on is a
  // magnification × magnification block of display pixels (1 or more; see
  // Scale above). The core presents the whole buffer again after it.
  virtual void SetMagnification(int magnification) = 0;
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
  // The frame around the client area as it will be once shown, asked after
  // SetClientSize and before Show; all zero where the window has no frame
  // of its own.
  virtual TFrameMargins FrameMargins() = 0;
  // The colour of the client area, of panels and of group boxes.
  virtual void SetColor(TColor rgb) = 0;
  // The font of every control and its text colour.
  virtual void SetFont(const TFontSpec& font) = 0;
  // The backend keeps what it needs of the pixels.
  virtual void SetIcon(const TPixelBuffer& icon) = 0;
  virtual void SetTabChain(const std::vector<INativeControl*>& chain) = 0;
  virtual void Show() = 0;
  // Gives the keyboard focus to control, one of this window's push buttons
  // or radio buttons, enabled.
  virtual void Focus(INativeControl& control) = 0;
  // The control of this window that has the keyboard focus (or will have it
  // when the window is active), or null.
  virtual INativeControl* FocusedControl() = 0;
};

// A running timer; destroying it stops it.
class INativeTimer {
 public:
  virtual ~INativeTimer() = default;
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
  // The work area of the screen that holds the point (x, y), or of the
  // screen nearest to it (for a page, its visible viewport), also where the
  // system places windows itself. False where there is no screen to ask.
  virtual bool WorkAreaAt(int x, int y, TScreenArea& area) = 0;
  // True where the system places windows itself (a Wayland compositor).
  virtual bool SystemPlacesWindows() = 0;
  // The bytes of a resource built into the program, or an empty view.
  virtual std::string_view EmbeddedResource(std::string_view name) = 0;

  // onClose: the user asked to close the window (close box, Alt+F4 or the
  // window menu). The backend only reports it: the core ends the loop, and
  // the window goes when the core destroys it. onKey: a key pressed in the
  // window.
  virtual std::unique_ptr<INativeWindow> MakeWindow(INativeEventSink& onClose, INativeKeySink& onKey) = 0;
  // parent null: the window's client area.
  virtual std::unique_ptr<INativeControl> MakeControl(TNativeKind kind, INativeWindow& window,
                                                      INativeControl* parent, INativeEventSink& events) = 0;
  // A timer that reports a tick every intervalMs milliseconds (more than 0)
  // until it is destroyed.
  virtual std::unique_ptr<INativeTimer> MakeTimer(int intervalMs, INativeEventSink& onTick) = 0;

  // A modal colour dialog over owner (or over no window) with color
  // preselected and custom offered, in its short form. Returns true on OK
  // with color and custom updated, false on Cancel with both unchanged,
  // whatever the user changed in the dialog before cancelling.
  virtual bool PickColor(INativeWindow* owner, TColor& color, TCustomColors& custom) = 0;
  // A modal message box with an error icon and an OK button, over the active
  // window if there is one. Works before and after the loop has run, too.
  virtual void ShowError(const std::string& caption, const std::string& text) = 0;
  // Runs the event loop until Quit is called, and only then returns.
  virtual void RunLoop() = 0;
  // Ends the running loop once the current event has been handled, and
  // closes an open dialog as cancelled.
  virtual void Quit() = 0;
};

// Defined by the one backend linked into the executable. onEndRequest: the
// system asks the program to end; it lives longer than the backend.
std::unique_ptr<INativeApp> CreateNativeApp(INativeEventSink& onEndRequest);

// Tells the user that the program failed where there may be no INativeApp
// to show it with (it could not start, or it failed while ending): the
// system's own error box with the executable's name as its caption, or
// standard error where there is no screen. Never throws.
void ReportFatalError(const std::string& text) noexcept;
