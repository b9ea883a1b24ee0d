// Parsing the frame driver's scripts.
#include "tools/FrameScript.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "tools/Quoting.h"

namespace {

constexpr std::string_view kSpace = " \t\r\v\f";

std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  for (;;) {
    const size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return words;
    s.remove_prefix(first);
    const size_t end = std::min(s.find_first_of(kSpace), s.size());
    words.push_back(s.substr(0, end));
    s.remove_prefix(end);
  }
}

// Digits only: a sign, a fraction or a trailing letter is a mistake, not
// something to round or ignore.
std::optional<long long> ParsePeriods(std::string_view word) {
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 1 || value > kMaxTickPeriods) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseAxis(std::string_view word) {
  constexpr std::string_view kNames[] = {"X", "Y", "Z", "ZYX"};
  for (int i = 0; i < 4; ++i) {
    if (word == kNames[i] || (word.size() == 1 && word[0] == '0' + i)) return i;
  }
  return std::nullopt;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// RRGGBB, red first, as colours are usually written; the program's colour
// values hold them the other way round (0x00BBGGRR).
std::optional<TColor> ParseColor(std::string_view word) {
  if (word.size() != 6) return std::nullopt;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(word[2 * i]);
    const int low = HexDigit(word[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = high * 16 + low;
  }
  return MakeColor(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
             static_cast<std::uint8_t>(channels[2]));
}

// One action's words into an action, or the message saying what is wrong.
std::optional<TAction> ParseAction(const std::vector<std::string_view>& words, std::string& message) {
  const std::string_view name = words[0];
  const size_t arguments = words.size() - 1;
  TAction action;
  if (name == "start" || name == "plus" || name == "minus") {
    action.Kind = name == "start" ? TActionKind::Start : name == "plus" ? TActionKind::Plus : TActionKind::Minus;
    if (arguments > 0) {
      message = std::string(name) + " takes no arguments";
      return std::nullopt;
    }
    return action;
  }
  if (name == "tick") {
    action.Kind = TActionKind::Tick;
    if (arguments > 1) {
      message = "tick takes at most one argument";
      return std::nullopt;
    }
    if (arguments == 1) {
      const std::optional<long long> periods = ParsePeriods(words[1]);
      if (!periods) {
        message = "expected a whole number of timer periods from 1 to " + std::to_string(kMaxTickPeriods) +
                  " (a day)";
        return std::nullopt;
      }
      action.Periods = *periods;
    }
    return action;
  }
  if (name == "axis") {
    action.Kind = TActionKind::Axis;
    if (arguments > 1) {
      message = "axis takes one argument";
      return std::nullopt;
    }
    const std::optional<int> item = arguments == 1 ? ParseAxis(words[1]) : std::nullopt;
    if (!item) {
      message = "expected X, Y, Z, ZYX or 0 to 3";
      return std::nullopt;
    }
    action.AxisItem = *item;
    return action;
  }
  if (name == "background" || name == "cube") {
    action.Kind = name == "background" ? TActionKind::Background : TActionKind::Cube;
    if (arguments > 1) {
      message = std::string(name) + " takes one argument";
      return std::nullopt;
    }
    if (arguments == 1 && words[1] == "cancel") {
      action.Cancel = true;
      return action;
    }
    const std::optional<TColor> color = arguments == 1 ? ParseColor(words[1]) : std::nullopt;
    if (!color) {
      message = "expected a colour as RRGGBB (six hex digits) or cancel";
      return std::nullopt;
    }
    action.Color = *color;
    return action;
  }
  message = "unknown action " + Quoted(name) + "; expected start, tick, axis, plus, minus, background or cube";
  return std::nullopt;
}

}  // namespace

std::string TScriptError::Describe() const {
  return "action " + std::to_string(Action) + " (" + Quoted(Text) + "): " + Message;
}

std::optional<TScriptError> ForEachAction(std::string_view text, const std::function<bool(const TAction&)>& visit) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  while (!text.empty()) {
    const size_t lineEnd = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, lineEnd);
    text.remove_prefix(std::min(lineEnd + 1, text.size()));
    // The comment goes first: a ';' inside it separates nothing.
    line = line.substr(0, line.find('#'));
    while (true) {
      const size_t pieceEnd = std::min(line.find(';'), line.size());
      const std::string_view piece = Trim(line.substr(0, pieceEnd));
      if (!piece.empty()) {
        ++number;
        std::string message;
        const std::optional<TAction> action = ParseAction(Words(piece), message);
        if (!action) return TScriptError{number, std::string(piece), message};
        if (visit && !visit(*action)) return std::nullopt;
      }
      if (pieceEnd == line.size()) break;
      line.remove_prefix(pieceEnd + 1);
    }
  }
  return std::nullopt;
}

TScript ParseScript(std::string_view text) {
  TScript script;
  script.Error = ForEachAction(text, [&script](const TAction& action) {
    script.Actions.push_back(action);
    return true;
  });
  if (script.Error) script.Actions.clear();
  return script;
}
