#pragma once
// Shared by the fuzz targets (fuzz_env.cpp sets each one up: the app's names in
// the engine, a private writable folder, no log printing), and a stop that
// libFuzzer reports as a crash.

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A broken promise of the code under test: reported, with the input, as a crash.
inline void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

} // namespace fuzz
