// The frames DrawFrame draws, written down as plain segments, so that a
// toolkit's own drawing (a peer) can draw the same frames for comparison.
// Backend-neutral: a backend's bench folder adds its peer, which registers
// itself when linked into frame_bench.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

struct TRecordedSegment {
  int X0, Y0, X1, Y1;  // the end pixel (X1, Y1) is left out
};

struct TRecordedFrame {
  int Width = 0, Height = 0;
  // Pixels as in the canvas's buffer: 0xFFRRGGBB.
  std::uint32_t Background = 0;
  std::uint32_t Pen = 0;
  std::vector<TRecordedSegment> Segments;
};

// Draws frames[0], frames[1], ... round and round, one per iteration of the
// state's loop, fill and lines, as the toolkit's users would write it.
using TFramePeer = void (*)(benchmark::State& state, const std::vector<TRecordedFrame>& frames);

struct TFramePeerEntry {
  const char* Name;
  TFramePeer Draw;
};

// For a peer's translation unit, at static initialisation:
//   const bool registered = RegisterFramePeer("QPainter", &DrawFrames);
bool RegisterFramePeer(const char* name, TFramePeer draw);
const std::vector<TFramePeerEntry>& FramePeers();
