// SPDX-License-Identifier: GPL-3.0-or-later
#include "SteppingRandom.h"

namespace glossimo::test {

// Adds 7 before reducing, so seed 0 with bound 10 gives 7, then 4.
int SteppingRandom::Below(int bound) {
    next_ += 7;
    return static_cast<int>(next_ % static_cast<std::uint32_t>(bound));
}

}  // namespace glossimo::test
