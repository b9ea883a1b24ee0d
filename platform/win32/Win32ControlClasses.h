// The window procedures behind the controls that the system does not have
// as they are needed: the panel, the image, and a group box that holds
// controls.
#pragma once

#include "platform/win32/Win32Support.h"

class TWin32Control;

extern const wchar_t kPanelClass[];
extern const wchar_t kImageClass[];

// Lets a group box hold controls: it answers their colours and passes on
// their clicks, as the window does, and paints the area between them.
void HoldControls(TWin32Control& groupBox);
void ReleaseControls(TWin32Control& groupBox);
