// The frame driver's script language: text in, a list of user actions out.
//
// Parsing is pure and checks the whole script, so the driver can refuse a
// script with a mistake anywhere in it before it has played any of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

enum class TActionKind {
  Start,       // press "Поехали!!!"
  Tick,        // let timer periods pass
  Axis,        // choose an item of the axis radio group
  Plus,        // press "+"
  Minus,       // press "-"
  Background,  // press "Фона" and answer its colour dialog
  Cube,        // press "Кубика" and answer its colour dialog
};

struct TAction {
  TActionKind Kind = TActionKind::Start;
  long long Periods = 1;  // Tick
  int AxisItem = 0;       // Axis: the radio item, 0 "X" to 3 "ZYX"
  bool Cancel = false;    // Background, Cube: answer the dialog with Cancel
  TColor Color = 0;       // Background, Cube: the colour chosen with OK

  bool operator==(const TAction&) const = default;
};

struct TScriptError {
  int Action = 0;        // counted from 1, blank actions and comments not counted
  std::string Text;      // the action as written, trimmed
  std::string Message;

  // For the user: action 3 ("axis W"): expected X, Y, Z, ZYX or 0 to 3
  std::string Describe() const;
};

struct TScript {
  std::vector<TAction> Actions;
  std::optional<TScriptError> Error;  // the first mistake; Actions is then empty
};

// Actions are separated by newlines or ';'; '#' starts a comment that runs
// to the end of its line.
TScript ParseScript(std::string_view text);
