#pragma once
// A property of a fuzz target that does not hold ends the run, where libFuzzer (or the test
// build's corpus driver) reports it with the input that broke it.

#include <cstdlib>

inline void check(bool holds)
{
    if (!holds)
        std::abort();
}
