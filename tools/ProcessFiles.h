// This process among files: its id, which the names of its unfinished
// files carry, and the file one of its streams reads. One source file a
// system, node's among them: a WebAssembly program there shares one made-up
// id with every other, and its standard streams are node's.
#pragma once

#include <cstdio>
#include <string>

#include "tools/FileSystem.h"

// No two processes running at once have the same.
std::string OwnProcessId();

// The regular file on disk that stream reads or writes; false for anything
// else (a terminal, a pipe) or where it cannot be told.
bool IdentifyStream(std::FILE* stream, TFileIdentity& identity);
