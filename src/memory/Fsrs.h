// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The memory model behind the daily review: FSRS-6, the Free Spaced Repetition Scheduler, as
// published, with its 21 default weights. A card's memory is its stability S (days until
// recall falls to 90%) and its difficulty D (1 to 10). Pure arithmetic, no clock, no files.
namespace glossimo {

enum class Rating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct MemoryState {
    double stability = 0;   // days, > 0
    double difficulty = 0;  // 1 (easiest) to 10
};

class FsrsScheduler {
  public:
    using Weights = std::array<double, 21>;
    static const Weights kDefaultWeights;
    static constexpr double kDefaultRetention = 0.9;

    explicit FsrsScheduler(const Weights& weights = kDefaultWeights,
                           double desiredRetention = kDefaultRetention);

    // The memory after a card's first rating: S = w[rating - 1], D = D0(rating).
    MemoryState First(Rating rating) const;
    // The memory after a later rating, `elapsedDays` after the previous one. Under one day the
    // same-day (short-term) update applies; from one day on, the long-term one with the
    // retrievability the card had at that moment. Stability never falls below 0.001 days.
    MemoryState Next(const MemoryState& memory, double elapsedDays, Rating rating) const;

    // The probability of recall `elapsedDays` after the last review: FSRS-6's power curve,
    // 1 at 0 days, 0.9 at S days.
    double Retrievability(double stability, double elapsedDays) const;
    // Days from a review until retrievability falls to the desired retention; not rounded
    // (see the store for how due times are rounded).
    double IntervalDays(double stability) const;

  private:
    Weights w_;
    double desiredRetention_;
};

}  // namespace glossimo
