// The frame driver's script language: text in, user actions out.
//
// Parsing is pure, so the driver can check the whole script, and refuse one
// with a mistake anywhere in it, before it plays any of it; it then plays
// the actions as it reads them again, keeping none.
#pragma once

#include <functional>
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

// The longest wait a tick action may ask for: a day of 100 ms periods.
constexpr long long kMaxTickPeriods = 864000;

struct TScriptError {
  int Action = 0;        // counted from 1, blank actions and comments not counted
  std::string Text;      // the action as written, trimmed
  std::string Message;

  // For the user, the action quoted visibly and cut to a line:
  // action 3 ("axis W"): expected X, Y, Z, ZYX or 0 to 3
  std::string Describe() const;
};

struct TScript {
  std::vector<TAction> Actions;
  std::optional<TScriptError> Error;  // the first mistake; Actions is then empty
};

// Actions are separated by newlines or ';'; '#' starts a comment that runs
// to the end of its line. Lines may end in CR LF, and a UTF-8 byte-order
// mark may start the text, as Windows editors write them.
//
// Calls visit (if any) with each action in order up to the first mistake,
// and returns that mistake, or nothing for a script without one. A visit
// that returns false ends the reading there.
std::optional<TScriptError> ForEachAction(std::string_view text, const std::function<bool(const TAction&)>& visit);
// All of the script's actions, or its first mistake.
TScript ParseScript(std::string_view text);
