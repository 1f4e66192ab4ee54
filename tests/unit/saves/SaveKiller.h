// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

namespace glossimo::test {

// Runs work in a child process and kills it with SIGKILL at a random moment, as a crash or a
// power cut would. The child is forked without exec: it starts with the objects the test has
// prepared and runs the game's own code at once.
class SaveKiller {
  public:
    explicit SaveKiller(std::uint32_t seed = std::random_device{}()) : seed_(seed), random_(seed) {}

    // The seed of the random pauses, for a failure report.
    std::uint32_t Seed() const { return seed_; }

    // Starts work in a child, waits until the child has begun it, lets it run for a random time
    // of 0 to maxPause and kills it. False when the child could not be started.
    bool KillDuring(const std::function<void()>& work, std::chrono::microseconds maxPause);

  private:
    std::uint32_t seed_;
    std::mt19937 random_;
};

// How long work takes to run once; the pauses before kills are scaled to it.
std::chrono::microseconds TimeToRun(const std::function<void()>& work);

}  // namespace glossimo::test
