// The form description parser: text to tree, and the line named by each kind of mistake.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <string_view>

#include "platform/core/Exception.h"
#include "platform/core/FormDescription.h"

namespace {

using TKind = TFormValue::TKind;

// Every construct the format has, with comments and blank lines between.
constexpr std::string_view kEverything = R"(# The window.
Form1: TForm1 {
  Caption = "say \"hi\" \\ Поехали"
  Font.Height = -11

  Enabled = true
  Items = ["X", "a \"b\"", ""]
    # an indented comment
  Options = []
  Picture = bytes {
    424D00ff

    0a
  }
  Panel1: TPanel {
    Button1: TButton {
      OnClick = Button1Click
    }
  }
  Timer1: TTimer {
  }
}
# after the end
)";

TEST(ParseFormDescription, BuildsTheTreeWithPropertiesInOrder) {
  const TFormNode root = ParseFormDescription(kEverything);
  EXPECT_EQ(root.Name, "Form1");
  EXPECT_EQ(root.ClassName, "TForm1");
  EXPECT_EQ(root.Line, 2);

  // An ASSERT, since the loop below indexes three arrays of six by position: with a seventh
  // property it would read past their ends.
  ASSERT_EQ(root.Properties.size(), 6u);
  const char* names[] = {"Caption", "Font.Height", "Enabled", "Items", "Options", "Picture"};
  const TKind kinds[] = {TKind::String, TKind::Integer, TKind::Identifier, TKind::StringList, TKind::StringList, TKind::Bytes};
  const int lines[] = {3, 4, 6, 7, 9, 10};
  for (size_t i = 0; i < root.Properties.size(); ++i) {
    const TFormProperty& p = root.Properties[i];
    EXPECT_EQ(p.Name, names[i]);
    EXPECT_EQ(p.Value.Kind, kinds[i]) << p.Name;
    EXPECT_EQ(p.Line, lines[i]) << p.Name;
    // The value carries a line of its own, equal here to the property's, because the typed reads
    // get just the TFormValue and still have to name the line when they throw.
    EXPECT_EQ(p.Value.Line, lines[i]) << p.Name;
  }
  EXPECT_EQ(root.Properties[0].Value.Text, "say \"hi\" \\ Поехали");
  EXPECT_EQ(root.Properties[1].Value.Integer, -11);
  // The parser keeps true as a bare word of kind Identifier, the same kind as an event handler's
  // name. Whether the word means a truth value is decided later, by AsBool.
  EXPECT_EQ(root.Properties[2].Value.Text, "true");
  EXPECT_EQ(root.Properties[3].Value.Strings, (std::vector<std::string>{"X", "a \"b\"", ""}));
  EXPECT_TRUE(root.Properties[4].Value.Strings.empty());
  // The hex rows 424D00ff and 0a join into one value across the blank line, with digits of either
  // case. The length 5 is passed because the third byte is zero and would otherwise end the
  // literal after two bytes.
  EXPECT_EQ(root.Properties[5].Value.Bytes, std::string("\x42\x4d\x00\xff\x0a", 5));

  // Checked with ASSERT before references are taken into Children, as indexing a shorter vector is
  // undefined.
  ASSERT_EQ(root.Children.size(), 2u);
  const TFormNode& panel = root.Children[0];
  EXPECT_EQ(panel.Name, "Panel1");
  EXPECT_EQ(panel.ClassName, "TPanel");
  EXPECT_EQ(panel.Line, 15);
  // OnClick belongs to Button1, two blocks further in, so Panel1 itself must come out with a child
  // and no properties.
  EXPECT_TRUE(panel.Properties.empty());
  ASSERT_EQ(panel.Children.size(), 1u);
  const TFormNode& button = panel.Children[0];
  EXPECT_EQ(button.Name, "Button1");
  ASSERT_EQ(button.Properties.size(), 1u);
  EXPECT_EQ(button.Properties[0].Name, "OnClick");
  EXPECT_EQ(button.Properties[0].Value.Kind, TKind::Identifier);
  EXPECT_EQ(button.Properties[0].Value.Text, "Button1Click");
  EXPECT_EQ(root.Children[1].Name, "Timer1");
  EXPECT_TRUE(root.Children[1].Properties.empty());
  EXPECT_TRUE(root.Children[1].Children.empty());
}

TEST(ParseFormDescription, AcceptsWindowsLineEnds) {
  // The carriage return has to go before a value is read: left in place it would follow the
  // closing quote of Caption and the digits of 418. Caption also holds an equals sign, so the name
  // has to end at the first one on the line.
  const TFormNode root = ParseFormDescription("Form1: TForm1 {\r\n  Caption = \"=)\"\r\n  Left = 418\r\n}\r\n");
  ASSERT_EQ(root.Properties.size(), 2u);
  EXPECT_EQ(root.Properties[0].Value.Text, "=)");
  EXPECT_EQ(root.Properties[1].Value.Integer, 418);
  EXPECT_EQ(root.Properties[1].Line, 3);
}

// A broken text and the error it must give: Line counts from 1, and Says is the message without
// its "line N: " prefix.
struct TBadText {
  const char* What;
  const char* Text;
  int Line;
  const char* Says;
};

const TBadText kBadTexts[] = {
    {"empty document", "", 1, "no component in the description"},
    {"only comments", "# one\n\n# two\n", 3, "no component in the description"},
    {"unclosed block", "Form1: TForm1 {\n  Left = 1\n", 1, "block of Form1 is not closed"},
    {"unclosed inner block", "Form1: TForm1 {\n  Panel1: TPanel {\n    Left = 1\n}\n", 1, "block of Form1 is not closed"},
    {"text after the top level", "Form1: TForm1 {\n}\n\nForm2: TForm1 {\n}\n", 4, "text after the top-level component"},
    {"stray closing brace", "Form1: TForm1 {\n}\n}\n", 3, "text after the top-level component"},
    {"header without colon", "Form1 TForm1 {\n}\n", 1, "expected 'Name: Class {'"},
    {"bad number", "Form1: TForm1 {\n  Left = 12x\n}\n", 2, "bad number '12x'"},
    {"number out of range", "Form1: TForm1 {\n  Left = 99999999999999999999\n}\n", 2,
     "bad number '99999999999999999999'"},
    {"bare minus", "Form1: TForm1 {\n  Left = -\n}\n", 2, "bad number '-'"},
    {"bad value", "Form1: TForm1 {\n  Caption = 'single'\n}\n", 2, "bad value ''single''"},
    {"missing value", "Form1: TForm1 {\n  Caption =\n}\n", 2, "missing value"},
    {"no equals sign", "Form1: TForm1 {\n  Left 5\n}\n", 2, "expected 'Property = value' or 'Name: Class {'"},
    {"bad property name", "Form1: TForm1 {\n  1Left = 5\n}\n", 2, "bad property name '1Left'"},
    {"unclosed string", "Form1: TForm1 {\n  Caption = \"abc\n}\n", 2, "string not closed"},
    {"unknown escape", "Form1: TForm1 {\n  Caption = \"a\\n\"\n}\n", 2, "unknown escape in string"},
    {"text after a string", "Form1: TForm1 {\n  Caption = \"a\" b\n}\n", 2, "unexpected text after string"},
    {"control character in a string", "Form1: TForm1 {\n  Caption = \"a\tb\"\n}\n", 2,
     "a string must be UTF-8 text without control characters"},
    {"string that is not UTF-8", "Form1: TForm1 {\n  Caption = \"\xFF\"\n}\n", 2,
     "a string must be UTF-8 text without control characters"},
    {"unquoted list item", "Form1: TForm1 {\n  Items = [X]\n}\n", 2, "list items must be quoted strings"},
    {"unclosed list", "Form1: TForm1 {\n  Items = [\"X\"\n}\n", 2, "expected , or ] in list"},
    {"odd hex digits", "Form1: TForm1 {\n  Picture = bytes {\n    4242\n    424\n  }\n}\n", 4,
     "odd number of hexadecimal digits"},
    {"bad hex digit", "Form1: TForm1 {\n  Picture = bytes {\n    4g\n  }\n}\n", 3, "bad hexadecimal digit"},
    {"unclosed bytes block", "Form1: TForm1 {\n  Picture = bytes {\n    4242\n", 2, "bytes block is not closed"},
};

// GoogleTest finds this overload through the argument's namespace and prints the case by its
// description; without it a failure would show the struct's raw bytes.
void PrintTo(const TBadText& bad, std::ostream* os) { *os << bad.What; }

// The mistake as data: its line and what is wrong.
EFormError ParseFailure(std::string_view text) {
  try {
    // The tree is dropped, as just the exception matters here.
    ParseFormDescription(text);
  } catch (const EFormError& e) {
    return e;
  }
  return EFormError(0, "(parsed without error)");
}

class BadFormText : public ::testing::TestWithParam<TBadText> {};

TEST_P(BadFormText, FailsNamingTheLineAndTheMistake) {
  const EFormError error = ParseFailure(GetParam().Text);
  EXPECT_EQ(error.Line, GetParam().Line);
  EXPECT_EQ(error.What, GetParam().Says);
  EXPECT_EQ(error.Message, "line " + std::to_string(GetParam().Line) + ": " + GetParam().Says);
}

// The reader's limits: whatever the text, parsing ends with a message, never
// by running out of stack or memory.
std::string Nested(int depth) {
  // One header to a line and nothing before the first, so the block at depth n opens on line n.
  // The tests below rely on this to read a depth from the error's line.
  std::string text;
  for (int i = 0; i < depth; ++i) text += "P" + std::to_string(i) + ": TPanel {\n";
  for (int i = 0; i < depth; ++i) text += "}\n";
  return text;
}

TEST(FormLimits, BlocksNestSixteenDeepAndNoDeeper) {
  EXPECT_NO_THROW(ParseFormDescription(Nested(16)));
  const EFormError error = ParseFailure(Nested(17));
  EXPECT_EQ(error.Line, 17);
  EXPECT_EQ(error.What, "blocks are nested more than 16 deep");
  EXPECT_EQ(ParseFailure(Nested(30000)).Line, 17) << "a deep text fails as soon as it is too deep";
}

// Each text goes past a single limit, so the message shows which check fired: 4097 bytes against
// 4096, 257 items of one character against 256, and 1048591 bytes against 1048576.
TEST(FormLimits, SizesOfTheTextAndItsValuesAreBounded) {
  const std::string longString = "F: TForm1 {\n  Caption = \"" + std::string(4097, 'x') + "\"\n}\n";
  EXPECT_EQ(ParseFailure(longString).What, "a string is longer than 4096 bytes");
  std::string longList = "F: TForm1 {\n  Items = [";
  for (int i = 0; i < 257; ++i) longList += std::string(i > 0 ? ", " : "") + "\"x\"";
  EXPECT_EQ(ParseFailure(longList + "]\n}\n").What, "a list has more than 256 items");
  // The bulk is one comment line of 2^20 number signs, which breaks no rule about values; the 15
  // bytes around it take the text over the limit.
  const std::string bigText = "F: TForm1 {\n" + std::string(1 << 20, '#') + "\n}\n";
  EXPECT_EQ(ParseFailure(bigText).What, "the description is larger than 1 MiB");
}

TEST(FormLimits, AByteOrderMarkMayStartTheText) {
  // The literal is in two pieces because F is a hexadecimal digit: written together, the escape
  // \xBF would run on into the F of Form1. The mark must become part of neither the name nor the
  // line count.
  const TFormNode root = ParseFormDescription("\xEF\xBB\xBF" "Form1: TForm1 {\n  Left = 1\n}\n");
  EXPECT_EQ(root.Name, "Form1");
  EXPECT_EQ(root.Line, 1);
}

INSTANTIATE_TEST_SUITE_P(Mistakes, BadFormText, ::testing::ValuesIn(kBadTexts));

// Property setters read values through these; a value of the wrong kind
// must name its line and what was expected.
TEST(FormValue, TypedReadsRejectOtherKindsNamingTheLine) {
  const TFormNode root = ParseFormDescription(
      "Form1: TForm1 {\n  A = \"text\"\n  B = maybe\n  C = 4294967296\n  D = 7\n}\n");
  const TFormValue& text = root.Properties[0].Value;
  const TFormValue& name = root.Properties[1].Value;
  const TFormValue& huge = root.Properties[2].Value;
  const TFormValue& seven = root.Properties[3].Value;

  EXPECT_EQ(seven.AsInt(), 7);
  EXPECT_EQ(name.AsIdentifier(), "maybe");
  // A read that must throw. The lambdas capture nothing and so convert to plain function pointers;
  // Value refers into root, which has to outlive the table.
  struct TRead {
    const char* What;
    void (*Read)(const TFormValue&);
    const TFormValue& Value;
    const char* Says;
  };
  // The last row reads the same 7 that AsInt() accepted above, now with bounds of 8 and 10, so the
  // refusal comes from the range and not from the kind.
  const TRead reads[] = {
      {"string as number", [](const TFormValue& v) { v.AsInt(); }, text, "line 2: expected a whole number"},
      {"beyond 32 bits", [](const TFormValue& v) { v.AsInt(); }, huge, "line 4: expected a whole number"},
      {"maybe as true or false", [](const TFormValue& v) { v.AsBool(); }, name, "line 3: expected true or false"},
      {"number as string", [](const TFormValue& v) { v.AsString(); }, seven, "line 5: expected a quoted string"},
      {"string as name", [](const TFormValue& v) { v.AsIdentifier(); }, text, "line 2: expected a name"},
      {"name as list", [](const TFormValue& v) { v.AsStringList(); }, name, "line 3: expected a list of strings"},
      {"number as bytes", [](const TFormValue& v) { v.AsBytes(); }, seven, "line 5: expected a bytes block"},
      {"number out of its range", [](const TFormValue& v) { v.AsInt(8, 10); }, seven,
       "line 5: expected a whole number from 8 to 10"},
  };
  for (const TRead& read : reads) {
    try {
      read.Read(read.Value);
      // ADD_FAILURE records the failure and carries on, so one read that does not throw does not
      // hide the rows after it.
      ADD_FAILURE() << read.What << " did not throw";
    } catch (const EFormError& e) {
      EXPECT_EQ(e.Message, read.Says) << read.What;
    }
  }
}

}  // namespace
