// The file one of this process's streams reads or writes. One source file
// a system, node's among them: a WebAssembly program's standard streams
// are node's.
#pragma once

#include <cstdio>
#include <string>

#include "tools/FileSystem.h"


// The regular file on disk that stream reads or writes; false for anything
// else (a terminal, a pipe) or where it cannot be told.
bool IdentifyStream(std::FILE* stream, TFileIdentity& identity);
