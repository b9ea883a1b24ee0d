// The hands and eyes of a user at one backend's screen. The conformance suite
// is written once against this and the core; each backend supplies a driver
// (in its own folder) and runs the suite with it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Backend.h"
#include "platform/core/Control.h"
#include "platform/core/StdCtrls.h"

class ISeamDriver {
 public:
  virtual ~ISeamDriver() = default;

  // Shows Form1 as the application does before its loop, and waits until it
  // is the active window.
  virtual void ShowWindow() = 0;
  // Clicks a native control with the mouse, as the user would: a push
  // button in its middle, a radio button on its indicator.
  virtual void ClickNative(INativeControl& control) = 0;
  // The same for a control of the window, or one item of a radio group.
  void Click(const TControl& control) { ClickNative(*control.Handle()); }
  void ClickItem(const TRadioGroup& group, int index) { ClickNative(*group.ItemHandle(index)); }
  // Presses and releases a key; it goes to the focused control.
  virtual void PressKey(TNativeKey key) = 0;
  // Presses Alt with letter, then letter alone, as a user reaches a control
  // by the letter its caption marks. False where the screen has no such
  // keys (nothing was pressed).
  virtual bool TypeAccelerator(char letter) = 0;
  // The native control with the keyboard focus, or null.
  virtual INativeControl* Focused() = 0;
  // Whether the screen shows the item checked.
  virtual bool ShowsChecked(const TRadioGroup& group, int index) = 0;
  // Whether the native control is marked as a stop of Tab and Shift+Tab,
  // as the toolkit would find it when it moves the focus itself.
  virtual bool IsTabStop(const INativeControl& control) = 0;

  // Lets about ms milliseconds pass, handling events meanwhile.
  virtual void LetTimePass(int ms) = 0;
  // Keeps the program's thread busy for about ms milliseconds without
  // handling events, as a long handler does: timer ticks that fall due
  // meanwhile wait in the system's queue.
  virtual void KeepBusy(int ms) = 0;
  // The next colour dialog to open: whileOpen runs while it is open, then it
  // is closed with OK on choice, or with Cancel if there is none, unless the
  // program has closed it meanwhile. The colour it showed preselected goes
  // to preselected.
  virtual void AnswerNextColorDialog(std::optional<TColor> choice, TColor* preselected,
                                     std::function<void()> whileOpen) = 0;
  // The next colour dialog to open: the user picks colour, adds it to the
  // custom colours too, then cancels.
  virtual void ChangeThenCancelNextColorDialog(TColor colour) = 0;
  // The next error box to open: seen gets its caption and text and runs
  // while it is open; then OK is pressed, unless the program has closed it
  // meanwhile.
  virtual void AnswerNextErrorBox(std::function<void(const std::string& caption, const std::string& text)> seen) = 0;
  // The user closes the window with its close box.
  virtual void CloseWindow() = 0;
  // The system asks the program to end, as it does when the user logs off
  // (a signal, the session ending).
  virtual void RequestEnd() = 0;
  // Runs the application's event loop (Application->Run) with script acting
  // inside it, and returns when the loop does.
  virtual void RunLoop(std::function<void()> script) = 0;

  // What the screen shows of a control: its area, at its size.
  virtual TPixelBuffer ShownPixels(const TControl& control) = 0;
  // The window's icon as shown.
  virtual TPixelBuffer WindowIcon() = 0;
  // Where the shown window's frame lies on the screen (its outer corner and
  // size, the title bar counted) and the work area of the screen it is on,
  // in the display's pixels, as the system reports them; none where the
  // driver cannot tell.
  struct TFrameOnScreen {
    TScreenArea Frame, WorkArea;
  };
  virtual std::optional<TFrameOnScreen> FrameOnScreen() = 0;

  // Whether time passes only when told to, so that the same actions always
  // give the same frames.
  virtual bool TimeIsSimulated() const { return false; }
  // Whether the screen draws the controls, so that what lies above what can
  // be seen.
  virtual bool DrawsControls() const { return true; }
};

// The backend's driver, made once for the test run.
ISeamDriver& SeamDriver();
