#pragma once

// Marks the span of a case that callgrind counts when it runs with
// --instr-atstart=no: the frames or switches of a case, not its set-up. Both
// are nothing outside callgrind, or where valgrind's header is missing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif
