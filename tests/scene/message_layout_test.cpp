// The message layout: every entry's kind and position, and the words its kinds spell.
#include <gtest/gtest.h>

#include <string>

#include "scene/MessageLayout.h"
#include "tests/geometry/exact_float.h"
#include "tests/scene/expected_tables.h"

namespace {

static_assert(MessageLength == 20);

TEST(MessageLayout, EveryEntryHasItsKindAndPosition) {
  for (int i = 0; i < MessageLength; ++i) {
    const ExpectedEntry& want = kExpectedLayout[i];
    const TLayoutEntry& entry = MessageLayout[i];
    EXPECT_EQ(entry.Kind, want.kind) << "entry " << i;
    EXPECT_TRUE(SameFloat(entry.tx, static_cast<float>(want.tx))) << "entry " << i << ", tx";
    EXPECT_TRUE(SameFloat(entry.ty, static_cast<float>(want.ty))) << "entry " << i << ", ty";
    EXPECT_TRUE(SameFloat(entry.tz, static_cast<float>(want.tz))) << "entry " << i << ", tz";
  }
}

// Read through the letters of the stroke font, the three rows say МЕНЧИР,
// САМАЯ and КРАСИВАЯ!; two entries of the same size swapped show here.
TEST(MessageLayout, KindsSpellTheMessageRowByRow) {
  struct Row {
    int first, end;
    const char* text;
  };
  const Row rows[] = {{0, 6, "МЕНЧИР"}, {6, 11, "САМАЯ"}, {11, 20, "КРАСИВАЯ!"}};
  for (const Row& row : rows) {
    std::string spelled;
    for (int i = row.first; i < row.end; ++i) {
      const ExpectedGlyph* glyph = ExpectedGlyphOf(MessageLayout[i].Kind);
      spelled += glyph != nullptr ? glyph->letter : "?";
    }
    EXPECT_EQ(spelled, row.text) << "entries " << row.first << " to " << row.end - 1;
  }
}

}  // namespace
