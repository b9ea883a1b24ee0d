// One frame of the animation.
#pragma once

#include <cstdint>

// Each frame turns by the float nearest to 3.14 / SpeedDivisor radians.
// 180 at start; the speed buttons keep it between 20 and 300 in steps of 20.
extern std::int32_t SpeedDivisor;

// The angle step for the current SpeedDivisor.
float FrameStep();

// Clears the image to the background colour, turns every figure of the scene
// one step about the chosen axis, draws the cube and, while its face is
// towards the viewer, the message.
void DrawFrame();
