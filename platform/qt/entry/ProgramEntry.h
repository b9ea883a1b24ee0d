// The program entry's parameters on the Qt backend, whose start-up at main
// calls it.
#pragma once

#include "platform/core/EntryAtMain.h"
