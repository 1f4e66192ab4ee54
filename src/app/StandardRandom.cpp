// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StandardRandom.h"

namespace glossimo {

// Reseeding with the same value replays the same sequence of Below results.
void StandardRandom::Seed(std::uint32_t seed) {
    engine_.seed(seed);
}

// Yields 0 through bound - 1, so bound 6 gives 0..5; bound must be at least 1.
int StandardRandom::Below(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

}  // namespace glossimo
