// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace glossimo {

class Random {
  public:
    virtual ~Random() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    // A uniformly spread integer from 0 to bound - 1; bound > 0.
    virtual int Below(int bound) = 0;
};

}  // namespace glossimo
