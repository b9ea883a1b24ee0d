// On POSIX systems a write goes where the descriptor is: nothing to do.
#include "tools/InPlaceWrites.h"

void WriteWithoutOffset(int) {}
