// A form description as a tree: the first of the two steps of loading a form.
//
// The text is UTF-8, one property per line, each component's block nested in
// its parent's:
//
//   # comment
//   Form1: TForm1 {
//     Caption = "=)"
//     Font.Height = -11
//     Items = ["X", "Y"]
//     Picture = bytes {
//       424d3e14...
//     }
//     Button1: TButton {
//       OnClick = Button1Click
//     }
//   }
//
// A value is a whole number, a quoted string (with \" and \\ escapes), an
// identifier (true, clNavy, Button1Click...), a list of strings, or a block
// of hexadecimal bytes. A UTF-8 byte-order mark may start the text.
//
// The reader's limits, so that no text can exhaust the stack or memory or
// make the layout's arithmetic overflow: the whole text (and so any bytes
// block in it), strings, lists and the nesting of blocks are bounded below,
// and each property checks its own range (positions, sizes, resolutions).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"

// A mistake in a form description, as data: the line it is on and what is
// wrong. Its message is "line N: what", formatted here and nowhere else.
class EFormError : public Exception {
 public:
  EFormError(int line, std::string what);
  int Line;
  std::string What;
};

constexpr size_t kMaxDescriptionBytes = size_t{1} << 20;
constexpr int kMaxNesting = 16;
constexpr size_t kMaxStringBytes = 4096;
constexpr size_t kMaxListItems = 256;
// Positions run from -kMaxPosition - 1 to kMaxPosition, sizes from 0 (a
// window's client area from 1) to kMaxSize.
constexpr int kMaxPosition = 32767;
constexpr int kMaxSize = 16384;

class TFormValue {
 public:
  enum class TKind { Integer, String, Identifier, StringList, Bytes };

  TKind Kind = TKind::Integer;
  std::int64_t Integer = 0;
  std::string Text;  // String and Identifier
  std::vector<std::string> Strings;
  std::string Bytes;
  int Line = 0;

  // Typed reads for property setters; each throws EFormError naming the
  // line and what was expected when the value is of another kind.
  int AsInt() const;
  // A whole number from least to most.
  int AsInt(int least, int most) const;
  bool AsBool() const;
  const std::string& AsString() const;
  const std::string& AsIdentifier() const;
  const std::vector<std::string>& AsStringList() const;
  const std::string& AsBytes() const;

  // Throws EFormError for a value a property cannot take.
  [[noreturn]] void Reject(const std::string& what) const;
};

struct TFormProperty {
  std::string Name;
  TFormValue Value;
  int Line = 0;
};

struct TFormNode {
  std::string Name;
  std::string ClassName;
  int Line = 0;
  std::vector<TFormProperty> Properties;
  std::vector<TFormNode> Children;
};

// Parses a whole description with exactly one top-level component. Throws
// EFormError for the first mistake.
TFormNode ParseFormDescription(std::string_view text);
