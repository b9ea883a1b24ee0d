// The colour names the form description may use.
#include "platform/core/ColorNames.h"

#include <string>
#include <string_view>

#include "platform/core/Exception.h"
#include "platform/core/FormDescription.h"

namespace {

// Turns a form value into a TColor: an integer is taken as packed RGB, an identifier is looked up
// in a fixed table, and whatever matches neither ends in the value's Reject.
struct TColorName {
  std::string_view Name;
  TColor Color;
};

constexpr TColorName kColorNames[] = {
    {"clBlack", clBlack},     {"clWhite", clWhite},         {"clNavy", clNavy},
    {"clYellow", clYellow},   {"clBtnFace", clBtnFace},     {"clWindowText", clWindowText},
};

}  // namespace

TColor ColorFromValue(const TFormValue& value) {
  if (value.Kind == TFormValue::TKind::Integer) {
    // The limit keeps the high byte clear, so a number can't pass for a system colour; 255 gives
    // pure red.
    if (value.Integer >= 0 && value.Integer <= 0xFFFFFF) return static_cast<TColor>(value.Integer);
  } else if (value.Kind == TFormValue::TKind::Identifier) {
    for (const TColorName& c : kColorNames) {
      // The match is exact, case included: "clblack" is rejected.
      if (c.Name == value.Text) return c.Color;
    }
  }
  const std::string given = value.Kind == TFormValue::TKind::Identifier ? " " + value.Text
                            : value.Kind == TFormValue::TKind::Integer   ? " " + std::to_string(value.Integer)
                                                                         : "";
  // Reject must not return, as no colour is left to give back here.
  value.Reject("unknown colour" + given);
}
