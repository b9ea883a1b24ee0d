// The seam's keyboard rules.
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
    if (chain[i].Group == chain[focused].Group) group.push_back(i);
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

TKeyOutcome OutcomeOfKey(const std::vector<TChainEntry>& chain, int focused, TNativeKey key) {
  if (key == TNativeKey::Tab || key == TNativeKey::ShiftTab) {
    return {NextTabStop(chain, focused, key == TNativeKey::Tab ? 1 : -1), -1};
  }
  // A disabled control is never clicked, though the focus may still be on
  // it when a key comes.
  if (focused < 0 || focused >= static_cast<int>(chain.size()) || !chain[focused].Enabled) return {};
  const bool radio = chain[focused].Group != nullptr;
  switch (key) {
    case TNativeKey::Up:
    case TNativeKey::Left:
    case TNativeKey::Down:
    case TNativeKey::Right: {
      if (!radio) return {};
      const bool back = key == TNativeKey::Up || key == TNativeKey::Left;
      const int chosen = NeighbourInGroup(chain, focused, back ? -1 : 1);
      return {chosen, chosen};
    }
    case TNativeKey::Space: return {-1, focused};
    case TNativeKey::Return: return {-1, radio ? -1 : focused};
    default: return {};
  }
}
