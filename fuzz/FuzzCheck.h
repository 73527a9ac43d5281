#pragma once
// What every fuzz target asserts with: a broken rule stops the run where the fuzzer sees it.
#include <cstdlib>

namespace perumoa::fuzz {

inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace perumoa::fuzz
