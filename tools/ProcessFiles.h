// This process among files: its id, which the names of its unfinished
// files carry, and the file one of its streams reads. One source file a
// system.
#pragma once

#include <cstdio>
#include <string>

#include "tools/FileSystem.h"

// No two processes running at once have the same.
std::string OwnProcessId();

// The regular file on disk that stream reads; false for anything else (a
// terminal, a pipe) or where it cannot be told.
bool IdentifyReadStream(std::FILE* stream, TFileIdentity& identity);
