#pragma once
// The properties a fuzz target checks. A failed one is a finding: the target stops at
// once (abort), so that libFuzzer, or our own driver, keeps the input that did it.
#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void Failed(const char* property, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, property);
    std::abort();
}

} // namespace fuzz

#define FUZZ_CHECK(property) ((property) ? (void)0 : ::fuzz::Failed(#property, __FILE__, __LINE__))
