// The keyboard rules with no control focused: the window is active but the
// focus is nowhere in its chain (none has taken it yet, or it is on a
// control outside the chain). Tab then starts at the chain's first stop,
// Shift+Tab at its last; no other key does anything.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/core/KeyboardRules.h"

namespace {

const int kGroup = 0;  // a radio group, by its address
constexpr TChainEntry kButton{true, true, nullptr};
constexpr TChainEntry kDisabledButton{true, false, nullptr};
constexpr TChainEntry kStopItem{true, true, &kGroup};
constexpr TChainEntry kOtherItem{false, true, &kGroup};

struct TUnfocusedCase {
  const char* Name;
  std::vector<TChainEntry> Chain;
  int AfterTab, AfterShiftTab;  // the entry that takes the focus, -1 none
};

void PrintTo(const TUnfocusedCase& c, std::ostream* os) { *os << c.Name; }

const TUnfocusedCase kUnfocused[] = {
    {"ButtonsOnly", {kButton, kButton, kButton}, 0, 2},
    {"OneButton", {kButton}, 0, 0},
    {"TheLastDisabled", {kButton, kButton, kDisabledButton}, 0, 1},
    {"TheFirstDisabled", {kDisabledButton, kButton, kButton}, 1, 2},
    {"AGroupLastWithItsStopOnItsLastItem", {kButton, kOtherItem, kOtherItem, kStopItem}, 0, 3},
    {"AGroupLastWithItsStopOnItsFirstItem", {kButton, kStopItem, kOtherItem, kOtherItem}, 0, 1},
    {"AGroupFirstWithItsStopInside", {kOtherItem, kStopItem, kOtherItem, kButton}, 1, 3},
    {"NoStopEnabled", {kDisabledButton, kOtherItem, kDisabledButton}, -1, -1},
    {"AnEmptyChain", {}, -1, -1},
};

class UnfocusedChain : public testing::TestWithParam<TUnfocusedCase> {};

TEST_P(UnfocusedChain, TabStartsAtTheFirstStopAndShiftTabAtTheLast) {
  const TUnfocusedCase& c = GetParam();
  const TKeyOutcome tab = OutcomeOfKey(c.Chain, -1, TNativeKey::Tab);
  EXPECT_EQ(tab.Focus, c.AfterTab);
  EXPECT_EQ(tab.Click, -1);
  const TKeyOutcome back = OutcomeOfKey(c.Chain, -1, TNativeKey::ShiftTab);
  EXPECT_EQ(back.Focus, c.AfterShiftTab);
  EXPECT_EQ(back.Click, -1);
}

INSTANTIATE_TEST_SUITE_P(Chains, UnfocusedChain, testing::ValuesIn(kUnfocused),
                         [](const testing::TestParamInfo<TUnfocusedCase>& info) { return info.param.Name; });

// Nothing is focused to be clicked or to choose among its group's items.
TEST(UnfocusedChainKeys, NoOtherKeyFocusesOrClicks) {
  const std::vector<TChainEntry> chain{kButton, kStopItem, kOtherItem};
  for (const TNativeKey key : {TNativeKey::Space, TNativeKey::Return, TNativeKey::Up, TNativeKey::Down,
                               TNativeKey::Left, TNativeKey::Right}) {
    const TKeyOutcome outcome = OutcomeOfKey(chain, -1, key);
    EXPECT_EQ(outcome.Focus, -1) << static_cast<int>(key);
    EXPECT_EQ(outcome.Click, -1) << static_cast<int>(key);
  }
}

}  // namespace
