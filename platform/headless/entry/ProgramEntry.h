// The program entry's parameters on the headless backend, whose start-up at
// main calls it.
#pragma once

#include "platform/core/EntryAtMain.h"
