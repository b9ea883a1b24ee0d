// Colours as the form description writes them.
#pragma once

#include "platform/core/Color.h"

class TFormValue;

// A colour name (clNavy, clBtnFace...) or a whole number 0x00BBGGRR.
// Throws Exception naming the line for anything else.
TColor ColorFromValue(const TFormValue& value);
