// The seam's keyboard rules (see Backend.h) worked out for backends that
// get bare keys and have no toolkit of their own to move the focus: the
// headless screen and a web page. Toolkits that move it themselves (Qt, the
// Windows dialog manager) keep to the same rules their own way.
#pragma once

#include <vector>

#include "platform/core/Backend.h"

enum class TChainKey { Tab, ShiftTab, Up, Down, Left, Right, Space, Return };

// One control of the tab chain (SetTabChain), as its backend sees it now.
struct TChainEntry {
  bool TabStop = false;
  bool Enabled = false;
  bool RadioButton = false;
  // Radio buttons with one parent are one group.
  const void* Parent = nullptr;
};

// What a key does: the entry of the chain that takes the focus, and the
// entry that is clicked; -1 for none.
struct TKeyOutcome {
  int Focus = -1;
  int Click = -1;
};

// The outcome of key pressed with the focus on entry focused of chain (-1:
// nowhere, or on a control outside the chain).
TKeyOutcome OutcomeOfKey(const std::vector<TChainEntry>& chain, int focused, TChainKey key);

// The same for a backend's own controls in their chain order; each has
// TabStop, Enabled, Kind and Parent.
template <class TNativeControl>
TKeyOutcome OutcomeOfKeyIn(const std::vector<TNativeControl*>& chain, const TNativeControl* focused, TChainKey key) {
  std::vector<TChainEntry> entries;
  int at = -1;
  for (const TNativeControl* control : chain) {
    if (control == focused) at = static_cast<int>(entries.size());
    entries.push_back({control->TabStop, control->Enabled, control->Kind == TNativeKind::RadioButton, control->Parent});
  }
  return OutcomeOfKey(entries, at, key);
}
