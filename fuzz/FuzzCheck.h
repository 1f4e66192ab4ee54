// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace glossimo::fuzz {

// Stops the run when a promise of the code under test does not hold: libFuzzer keeps the input
// that broke it as a crash, just as for a sanitizer's finding.
inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// The fuzzer's input as the bytes of a file.
inline std::string_view InputBytes(const unsigned char* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace glossimo::fuzz
