// The seam's keyboard rules (see Backend.h), worked out once for every
// backend: what a key does among the controls of a window that take the
// focus.
#pragma once

#include <vector>

#include "platform/core/Backend.h"

// One control of a window's tab chain, as the core knows it now.
struct TChainEntry {
  bool TabStop = false;
  // The control and every control it lies in are enabled.
  bool Enabled = false;
  // The radio group whose item it is, among which the arrows choose; null
  // for a push button.
  const void* Group = nullptr;
};

// What a key does: the entry of the chain that takes the focus, and the
// entry that is clicked; -1 for none.
struct TKeyOutcome {
  int Focus = -1;
  int Click = -1;
};

// The outcome of key pressed with the focus on entry focused of chain (-1:
// nowhere, or on a control outside the chain).
TKeyOutcome OutcomeOfKey(const std::vector<TChainEntry>& chain, int focused, TNativeKey key);
