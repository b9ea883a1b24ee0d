// What the Win32 backend's tests share: the platform for the test run, the
// way from a component to its window, the backend's own loop body for
// letting time pass, keys and dialogs as a user's, and the screen read back.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Control.h"
#include "platform/win32/Win32Support.h"

// The platform's start-up before the first test and its exit processing
// after the last, as the program's own start does. Listing the tests makes
// no window.
void AddWin32TestEnvironment();

HWND HandleOf(const INativeControl* control);
HWND HandleOf(const TControl& control);
HWND MainWindowHandle();

// Handles messages through the application's loop body for about ms
// milliseconds, or until none is waiting.
void PumpFor(int ms);
void PumpPending();

// A key pressed and released on the focused control, as the keyboard
// delivers it: the key down to the focus, then the key up to wherever the
// focus is then. With shift, Shift is held meanwhile.
void PressVirtualKey(WORD key, bool shift = false);

// Runs action on the next dialog of this thread (class #32770) that
// accepts, from within the dialog's own modal loop; action must close it.
// Call before whatever opens it.
void WhenDialogShown(std::function<bool(HWND)> accepts, std::function<void(HWND)> action);
bool IsColourDialog(HWND dialog);
bool IsMessageBox(HWND dialog);
// The colour dialog's hidden Red, Green and Blue fields, and its OK and
// Cancel buttons, as Windows numbers them.
constexpr int kRedField = 706;
constexpr int kGreenField = 707;
constexpr int kBlueField = 708;
constexpr int kAddToCustomColours = 712;

// What the screen shows of a window's client area, read from its surface.
TPixelBuffer ShownPixelsOf(HWND window);
TPixelBuffer IconPixels(HICON icon);

std::string WindowText(HWND window);
std::wstring ClassNameOf(HWND window);
