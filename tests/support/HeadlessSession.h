// The platform for a whole test run on the headless backend: the application
// object, and the test driver at its screen.
#pragma once

#include "platform/headless/HeadlessDriver.h"

THeadlessDriver& TestDriver();
