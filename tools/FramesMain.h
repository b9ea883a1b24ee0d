// The whole of wirecube-frames, on the streams it is given.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Runs the frame driver with these arguments (those after the program's
// name), reading a script from in when told to, and returns its exit status.
int FramesMain(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err);
