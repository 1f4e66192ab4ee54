// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

#include "game/ports/Random.h"

namespace glossimo {

// Uniform integers from a Mersenne Twister, re-seeded on request.
class StandardRandom : public Random {
  public:
    void Seed(std::uint32_t seed) override;
    int Below(int bound) override;

  private:
    std::mt19937 engine_;
};

}  // namespace glossimo
