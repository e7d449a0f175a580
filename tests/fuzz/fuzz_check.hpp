// A broken promise found while fuzzing stops the run with a message, under libFuzzer (which
// keeps the input) and in the plain replay alike.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond, what)                                                    \
    do {                                                                          \
        if (!(cond)) {                                                            \
            std::fprintf(stderr, "%s:%d: %s (%s)\n", __FILE__, __LINE__, what, #cond); \
            std::abort();                                                         \
        }                                                                         \
    } while (0)
