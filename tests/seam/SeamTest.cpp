// Time in the conformance suite passes as its driver lets it.
#include "tests/seam/SeamTest.h"

void LetTimePass(int ms) { SeamTest::Driver().LetTimePass(ms); }
