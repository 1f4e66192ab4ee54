// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/SpeechRate.h"

#include <algorithm>

namespace glossimo {
namespace {
constexpr double kOrdinaryPace = 150.0;
}  // namespace

double SpeedToRate(int wordsPerMinute) {
    // Zero or below would divide by zero, so it gets the slowest rate.
    if (wordsPerMinute <= 0) return -1.0;
    const double stretch = kOrdinaryPace / wordsPerMinute;
    // Inverts flite's stretch: 120 gives stretch 1.25 and rate -0.125; 300 gives stretch 0.5 and
    // rate 0.875.
    const double rate = stretch >= 1.0 ? (1.0 - stretch) / 2.0 : (1.0 - stretch) * 175.0 / 100.0;
    return std::clamp(rate, -1.0, 1.0);
}

}  // namespace glossimo
