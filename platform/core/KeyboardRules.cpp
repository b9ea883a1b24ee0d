// The seam's keyboard rules, for backends that get bare keys.
#include "platform/core/KeyboardRules.h"

namespace {

int Wrapped(int index, int count) { return (index % count + count) % count; }

// The next tab stop after (step 1) or before (step -1) from, wrapping and
// skipping disabled controls; from -1 starts at the chain's end.
int NextTabStop(const std::vector<TChainEntry>& chain, int from, int step) {
  const int count = static_cast<int>(chain.size());
  if (from < 0) from = step > 0 ? -1 : count;
  for (int i = 1; i <= count; ++i) {
    const int at = Wrapped(from + step * i, count);
    if (chain[at].TabStop && chain[at].Enabled) return at;
  }
  return -1;
}

// The neighbouring enabled item of focused's radio group, wrapping.
int NeighbourInGroup(const std::vector<TChainEntry>& chain, int focused, int step) {
  std::vector<int> group;
  for (int i = 0; i < static_cast<int>(chain.size()); ++i) {
    if (chain[i].RadioButton && chain[i].Parent == chain[focused].Parent) group.push_back(i);
  }
  const int count = static_cast<int>(group.size());
  int at = 0;
  while (group[at] != focused) ++at;
  for (int i = 1; i < count; ++i) {
    const int item = group[Wrapped(at + step * i, count)];
    if (chain[item].Enabled) return item;
  }
  return -1;
}

}  // namespace

TKeyOutcome OutcomeOfKey(const std::vector<TChainEntry>& chain, int focused, TChainKey key) {
  if (key == TChainKey::Tab || key == TChainKey::ShiftTab) {
    return {NextTabStop(chain, focused, key == TChainKey::Tab ? 1 : -1), -1};
  }
  if (focused < 0 || focused >= static_cast<int>(chain.size())) return {};
  const bool radio = chain[focused].RadioButton;
  switch (key) {
    case TChainKey::Up:
    case TChainKey::Left:
    case TChainKey::Down:
    case TChainKey::Right: {
      if (!radio) return {};
      const bool back = key == TChainKey::Up || key == TChainKey::Left;
      const int chosen = NeighbourInGroup(chain, focused, back ? -1 : 1);
      return {chosen, chosen};
    }
    case TChainKey::Space: return {-1, focused};
    case TChainKey::Return: return {-1, radio ? -1 : focused};
    default: return {};
  }
}
