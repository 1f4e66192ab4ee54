#pragma once

#include <cstdint>

#include "game/ports/Random.h"

namespace glossimo::test {

// Walks through the range in steps of 7 from the seed, reaching every value of a bound
// that 7 does not divide (ScriptedRandom counts up instead).
class SteppingRandom : public Random {
  public:
    void Seed(std::uint32_t seed) override { next_ = seed; }
    int Below(int bound) override {
        next_ += 7;
        return static_cast<int>(next_ % static_cast<std::uint32_t>(bound));
    }

  private:
    std::uint32_t next_ = 0;
};

}  // namespace glossimo::test
