// The standard error display's text: a full stop is added only when the last character sorts after ".".
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/Application.h"

namespace {

struct TFullStopCase {
  const char* Message;
  const char* Shown;
};

const TFullStopCase kFullStops[] = {
    {"boom", "boom."},
    {"done.", "done."},
    {"what?", "what?."},  // '?' sorts after '.'
    {"a!", "a!"},         // '!' sorts before '.'
    {"-", "-"},           // so does '-'
    {"x/", "x/."},        // '/' is the first character after '.'
    {"", ""},
    {"Ошибка", "Ошибка."},  // the last UTF-8 byte of a Cyrillic letter sorts after '.'
};

void PrintTo(const TFullStopCase& c, std::ostream* os) { *os << '"' << c.Message << '"'; }

class ErrorDisplayFullStop : public ::testing::TestWithParam<TFullStopCase> {};

TEST_P(ErrorDisplayFullStop, AddedOnlyAfterCharactersThatSortAfterIt) {
  EXPECT_EQ(ErrorDisplayText(GetParam().Message), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Endings, ErrorDisplayFullStop, ::testing::ValuesIn(kFullStops));

}  // namespace
