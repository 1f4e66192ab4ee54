// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Milliseconds.h"

// When a card rated at `nowMs` falls due, `intervalDays` later: under one day to the nearest
// minute (at least one), from one day on to the nearest whole day, half up, so that a word
// learnt in the evening comes back in an evening. Intervals are capped at a hundred years, as
// published schedulers cap them, which also keeps the sum within range.
namespace glossimo {

inline constexpr double kMaxIntervalDays = 36500;

long long DueMsAfter(long long nowMs, double intervalDays);

}  // namespace glossimo
