#pragma once
// What a fuzz target promises of every input. A broken promise stops the run with the
// promise it broke and its line, before libFuzzer's crash report.
#include <cstdio>

#define REQUIRE(ok) \
    ((ok) ? (void)0 : (std::fprintf(stderr, "broken: %s (%s:%d)\n", #ok, __FILE__, __LINE__), __builtin_trap()))
