#include "bench/FramePeer.h"

namespace {

std::vector<TFramePeerEntry>& Registry() {
  static std::vector<TFramePeerEntry> peers;
  return peers;
}

}  // namespace

bool RegisterFramePeer(const char* name, TFramePeer draw) {
  Registry().push_back({name, draw});
  return true;
}

const std::vector<TFramePeerEntry>& FramePeers() { return Registry(); }
