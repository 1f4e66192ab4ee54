// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/ports/Random.h"

namespace glossimo::test {

// Walks through the range in steps of 7 from the seed, reaching every value of a bound
// that 7 does not divide.
class SteppingRandom : public Random {
  public:
    void Seed(std::uint32_t seed) override { next_ = seed; }
    int Below(int bound) override;

  private:
    std::uint32_t next_ = 0;
};

}  // namespace glossimo::test
