// Parsing a form description's text into a tree; no components are made here.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "platform/core/Exception.h"
#include "platform/core/FormDescription.h"
#include "platform/core/Utf8.h"

namespace {

[[noreturn]] void Fail(int line, const std::string& what) { throw EFormError(line, what); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsIdentifier(std::string_view s, bool dotted) {
  if (s.empty() || !IsIdentifierStart(s.front())) return false;
  for (char c : s) {
    if (!IsIdentifierChar(c) && !(dotted && c == '.')) return false;
  }
  return s.back() != '.';
}

// Whether s is well-formed UTF-8 without control characters.
bool IsCleanText(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const TUtf8Char next = DecodeUtf8(s.substr(i));
    if (!next.WellFormed || next.Code < 0x20 || (next.Code >= 0x7F && next.Code < 0xA0)) return false;
    i += next.Length;
  }
  return true;
}

// Reads a quoted string at the front of s and removes it from s.
std::string TakeString(std::string_view& s, int line) {
  std::string out;
  s.remove_prefix(1);  // the opening quote
  while (!s.empty()) {
    const char c = s.front();
    s.remove_prefix(1);
    if (c == '"') {
      if (out.size() > kMaxStringBytes) Fail(line, "a string is longer than " + std::to_string(kMaxStringBytes) + " bytes");
      if (!IsCleanText(out)) Fail(line, "a string must be UTF-8 text without control characters");
      return out;
    }
    if (c == '\\') {
      if (s.empty() || (s.front() != '"' && s.front() != '\\')) Fail(line, "unknown escape in string");
      out += s.front();
      s.remove_prefix(1);
    } else {
      out += c;
    }
  }
  Fail(line, "string not closed");
}

std::vector<std::string> ParseStringList(std::string_view s, int line) {
  std::vector<std::string> items;
  s = Trim(s.substr(1));
  if (!s.empty() && s.front() == ']') {
    if (!Trim(s.substr(1)).empty()) Fail(line, "unexpected text after list");
    return items;
  }
  for (;;) {
    if (s.empty() || s.front() != '"') Fail(line, "list items must be quoted strings");
    if (items.size() == kMaxListItems) Fail(line, "a list has more than " + std::to_string(kMaxListItems) + " items");
    items.push_back(TakeString(s, line));
    s = Trim(s);
    if (!s.empty() && s.front() == ',') {
      s = Trim(s.substr(1));
    } else if (!s.empty() && s.front() == ']') {
      if (!Trim(s.substr(1)).empty()) Fail(line, "unexpected text after list");
      return items;
    } else {
      Fail(line, "expected , or ] in list");
    }
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class TParser {
 public:
  explicit TParser(std::string_view text) : Text(text) {}

  TFormNode ParseDocument() {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (Text.substr(0, kByteOrderMark.size()) == kByteOrderMark) Position = kByteOrderMark.size();
    if (Text.size() > kMaxDescriptionBytes) {
      Fail(1, "the description is larger than " + std::to_string(kMaxDescriptionBytes >> 20) + " MiB");
    }
    std::string_view line;
    while (NextLine(line)) {
      if (Root) Fail(LineNumber, "text after the top-level component");
      TFormNode root;
      if (!ParseHeader(line, root)) Fail(LineNumber, "expected 'Name: Class {'");
      ParseBody(root, 1);
      Root = true;
      Result = std::move(root);
    }
    // Lines count from 1, even in a document with none.
    if (!Root) Fail(std::max(LineNumber, 1), "no component in the description");
    return std::move(Result);
  }

 private:
  // The next line that is neither blank nor a comment, trimmed.
  bool NextLine(std::string_view& line) {
    while (Position < Text.size()) {
      const size_t end = std::min(Text.find('\n', Position), Text.size());
      line = Trim(Text.substr(Position, end - Position));
      Position = end + 1;
      ++LineNumber;
      if (!line.empty() && line.front() != '#') return true;
    }
    return false;
  }

  // "Name: Class {"
  bool ParseHeader(std::string_view line, TFormNode& node) {
    if (line.size() < 2 || line.back() != '{') return false;
    line = Trim(line.substr(0, line.size() - 1));
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view name = Trim(line.substr(0, colon));
    const std::string_view cls = Trim(line.substr(colon + 1));
    if (!IsIdentifier(name, false) || !IsIdentifier(cls, false)) return false;
    node.Name = name;
    node.ClassName = cls;
    node.Line = LineNumber;
    return true;
  }

  // depth: how many blocks hold this one's properties, itself included.
  void ParseBody(TFormNode& node, int depth) {
    const int opened = node.Line;
    std::string_view line;
    while (NextLine(line)) {
      if (line == "}") return;
      TFormNode child;
      if (ParseHeader(line, child)) {
        if (depth == kMaxNesting) Fail(LineNumber, "blocks are nested more than " + std::to_string(kMaxNesting) + " deep");
        ParseBody(child, depth + 1);
        node.Children.push_back(std::move(child));
        continue;
      }
      node.Properties.push_back(ParseProperty(line));
    }
    Fail(opened, "block of " + node.Name + " is not closed");
  }

  TFormProperty ParseProperty(std::string_view line) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) Fail(LineNumber, "expected 'Property = value' or 'Name: Class {'");
    TFormProperty prop;
    prop.Line = LineNumber;
    const std::string_view name = Trim(line.substr(0, eq));
    if (!IsIdentifier(name, true)) Fail(LineNumber, "bad property name '" + std::string(name) + "'");
    prop.Name = name;
    prop.Value = ParseValue(Trim(line.substr(eq + 1)));
    return prop;
  }

  TFormValue ParseValue(std::string_view s) {
    TFormValue v;
    v.Line = LineNumber;
    if (s.empty()) Fail(LineNumber, "missing value");
    if (s.front() == '"') {
      v.Kind = TFormValue::TKind::String;
      v.Text = TakeString(s, LineNumber);
      if (!Trim(s).empty()) Fail(LineNumber, "unexpected text after string");
    } else if (s.front() == '[') {
      v.Kind = TFormValue::TKind::StringList;
      v.Strings = ParseStringList(s, LineNumber);
    } else if (s == "bytes {") {
      v.Kind = TFormValue::TKind::Bytes;
      v.Bytes = ParseBytes();
    } else if (s.front() == '-' || std::isdigit(static_cast<unsigned char>(s.front()))) {
      v.Kind = TFormValue::TKind::Integer;
      const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v.Integer);
      if (ec != std::errc() || end != s.data() + s.size()) Fail(LineNumber, "bad number '" + std::string(s) + "'");
    } else if (IsIdentifier(s, false)) {
      v.Kind = TFormValue::TKind::Identifier;
      v.Text = s;
    } else {
      Fail(LineNumber, "bad value '" + std::string(s) + "'");
    }
    return v;
  }

  std::string ParseBytes() {
    const int opened = LineNumber;
    std::string bytes;
    std::string_view line;
    while (NextLine(line)) {
      if (line == "}") return bytes;
      if (line.size() % 2 != 0) Fail(LineNumber, "odd number of hexadecimal digits");
      for (size_t i = 0; i < line.size(); i += 2) {
        const int hi = HexDigit(line[i]);
        const int lo = HexDigit(line[i + 1]);
        if (hi < 0 || lo < 0) Fail(LineNumber, "bad hexadecimal digit");
        bytes += static_cast<char>(hi * 16 + lo);
      }
    }
    Fail(opened, "bytes block is not closed");
  }

  std::string_view Text;
  size_t Position = 0;
  int LineNumber = 0;
  bool Root = false;
  TFormNode Result;
};


}  // namespace

EFormError::EFormError(int line, std::string what)
    : Exception("line " + std::to_string(line) + ": " + what), Line(line), What(std::move(what)) {}

TFormNode ParseFormDescription(std::string_view text) { return TParser(text).ParseDocument(); }

void TFormValue::Reject(const std::string& what) const { Fail(Line, what); }

int TFormValue::AsInt() const {
  if (Kind != TKind::Integer || Integer < INT32_MIN || Integer > INT32_MAX) Reject("expected a whole number");
  return static_cast<int>(Integer);
}

int TFormValue::AsInt(int least, int most) const {
  if (Kind != TKind::Integer || Integer < least || Integer > most) {
    Reject("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most));
  }
  return static_cast<int>(Integer);
}

bool TFormValue::AsBool() const {
  if (Kind == TKind::Identifier && (Text == "true" || Text == "false")) return Text == "true";
  Reject("expected true or false");
}

const std::string& TFormValue::AsString() const {
  if (Kind != TKind::String) Reject("expected a quoted string");
  return Text;
}

const std::string& TFormValue::AsIdentifier() const {
  if (Kind != TKind::Identifier) Reject("expected a name");
  return Text;
}

const std::vector<std::string>& TFormValue::AsStringList() const {
  if (Kind != TKind::StringList) Reject("expected a list of strings");
  return Strings;
}

const std::string& TFormValue::AsBytes() const {
  if (Kind != TKind::Bytes) Reject("expected a bytes block");
  return Bytes;
}
