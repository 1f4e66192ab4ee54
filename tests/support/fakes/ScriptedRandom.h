// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <vector>

#include "game/ports/Random.h"

namespace glossimo::test {

// Gives the scripted numbers first; then, after each seeding, counts 0, 1, 2, ... (modulo
// the bound), so that one seed always yields the same sequence.
class ScriptedRandom : public Random {
  public:
    void Seed(std::uint32_t seed) override {
        seeds.push_back(seed);
        counter_ = 0;
    }
    int Below(int bound) override {
        if (!scripted.empty()) {
            const int value = scripted.front();
            scripted.pop_front();
            return value;
        }
        return counter_++ % bound;
    }

    std::deque<int> scripted;
    std::vector<std::uint32_t> seeds;

  private:
    int counter_ = 0;
};

}  // namespace glossimo::test
