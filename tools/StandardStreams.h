// The process's standard streams made fit for the frame driver, once, before
// it reads or writes: the same bytes on every system, and a reader that
// stops reading, or a file that may grow no larger, reported as a write
// that failed. One source file a system.
#pragma once

void PrepareStandardStreams();
