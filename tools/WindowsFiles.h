// What the Windows sources of the driver's files share: a file's identity
// from an open handle.
#pragma once

#include <windows.h>

#include "tools/FileSystem.h"

// The file's identity, asked of an open handle.
bool IdentifyHandle(HANDLE file, TFileIdentity& identity);
