// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/Fsrs.h"

#include <algorithm>
#include <cmath>

namespace glossimo {
namespace {
using Weights = FsrsScheduler::Weights;

// Stability never falls below a thousandth of a day (under two minutes), as published
// implementations keep it: a run of same-day lapses would otherwise drive it towards zero, where
// the forgetting curve divides by it.
constexpr double kMinStability = 0.001;
constexpr double kMinDifficulty = 1;
constexpr double kMaxDifficulty = 10;

double Grade(Rating rating) {
    return static_cast<double>(rating);
}

double ClampStability(double stability) {
    return std::max(stability, kMinStability);
}
double ClampDifficulty(double difficulty) {
    return std::clamp(difficulty, kMinDifficulty, kMaxDifficulty);
}

// The forgetting curve R = (1 + f * t / S)^-w20, where f makes R = 0.9 at t = S.
double Decay(const Weights& w) {
    return -w[20];
}
double Factor(const Weights& w) {
    return std::pow(0.9, 1 / Decay(w)) - 1;
}

// D0(G) = w4 - e^(w5 (G - 1)) + 1. Unclamped, it is also the target of the mean reversion
// below, where Easy's value lies under 1.
double InitialDifficulty(const Weights& w, Rating rating) {
    return w[4] - std::exp(w[5] * (Grade(rating) - 1)) + 1;
}

// The difficulty moves by -w6 (G - 3), damped linearly as it nears 10, then reverts by w7
// towards the difficulty of a first Easy.
double NextDifficulty(const Weights& w, double difficulty, Rating rating) {
    const double change = -w[6] * (Grade(rating) - 3);
    const double damped = difficulty + change * (10 - difficulty) / 9;
    const double reverted = w[7] * InitialDifficulty(w, Rating::Easy) + (1 - w[7]) * damped;
    return ClampDifficulty(reverted);
}

// After a recall a day or more later: the lower the retrievability was, the more it grows.
double RecallStability(const Weights& w, const MemoryState& memory, double retrievability,
                       Rating rating) {
    const double hardPenalty = rating == Rating::Hard ? w[15] : 1;
    const double easyBonus = rating == Rating::Easy ? w[16] : 1;
    const double growth = std::exp(w[8]) * (11 - memory.difficulty) *
                          std::pow(memory.stability, -w[9]) *
                          (std::exp(w[10] * (1 - retrievability)) - 1) * hardPenalty * easyBonus;
    return memory.stability * (1 + growth);
}

// After a lapse a day or more later; never above what a same-day Again would leave.
double ForgetStability(const Weights& w, const MemoryState& memory, double retrievability) {
    const double longTerm = w[11] * std::pow(memory.difficulty, -w[12]) *
                            (std::pow(memory.stability + 1, w[13]) - 1) *
                            std::exp(w[14] * (1 - retrievability));
    const double sameDayCap = memory.stability / std::exp(w[17] * w[18]);
    return std::min(longTerm, sameDayCap);
}

// A second rating on the same day: S e^(w17 (G - 3 + w18)) S^-w19. Good and Easy never lower
// the stability.
double SameDayStability(const Weights& w, double stability, Rating rating) {
    double change = std::exp(w[17] * (Grade(rating) - 3 + w[18])) * std::pow(stability, -w[19]);
    if (rating >= Rating::Good) change = std::max(change, 1.0);
    return stability * change;
}
}  // namespace

const FsrsScheduler::Weights FsrsScheduler::kDefaultWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

FsrsScheduler::FsrsScheduler(const Weights& weights, double desiredRetention)
    : w_(weights), desiredRetention_(desiredRetention) {}

MemoryState FsrsScheduler::First(Rating rating) const {
    return {ClampStability(w_[static_cast<int>(rating) - 1]),
            ClampDifficulty(InitialDifficulty(w_, rating))};
}

MemoryState FsrsScheduler::Next(const MemoryState& memory, double elapsedDays,
                                Rating rating) const {
    double stability = 0;
    if (elapsedDays < 1) {
        stability = SameDayStability(w_, memory.stability, rating);
    } else {
        const double retrievability = Retrievability(memory.stability, elapsedDays);
        stability = rating == Rating::Again ? ForgetStability(w_, memory, retrievability)
                                            : RecallStability(w_, memory, retrievability, rating);
    }
    return {ClampStability(stability), NextDifficulty(w_, memory.difficulty, rating)};
}

double FsrsScheduler::Retrievability(double stability, double elapsedDays) const {
    const double days = std::max(elapsedDays, 0.0);
    return std::pow(1 + Factor(w_) * days / ClampStability(stability), Decay(w_));
}

double FsrsScheduler::IntervalDays(double stability) const {
    return stability / Factor(w_) * (std::pow(desiredRetention_, 1 / Decay(w_)) - 1);
}

}  // namespace glossimo
