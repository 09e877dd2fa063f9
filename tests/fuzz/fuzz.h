#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

// Each fuzzer defines this. Bad input may be refused, but only in the way that its reader promises.
void Fuzz(const std::string& input);

inline void Require(bool holds) {
    if (!holds) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {  // NOLINT(misc-definitions-in-headers)
    Fuzz({data, data + size});
    return 0;
}
