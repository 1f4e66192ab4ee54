// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/LearnerDay.h"

#include "memory/DueTime.h"

namespace glossimo {
namespace {
constexpr long long kMsPerHour = 3'600'000;

// Rounds down, also before 1970.
long long FloorDiv(long long value, long long divisor) {
    const long long quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}
}  // namespace

LearnerDay LearnerDay::At(long long nowMs, long long utcOffsetMs) {
    // Local time with the day's start moved to midnight: whole days of it are learner's days.
    const long long shift = utcOffsetMs - kLearnerDayStartHour * kMsPerHour;
    const long long startMs = FloorDiv(nowMs + shift, kMsPerDay) * kMsPerDay - shift;
    return {nowMs, startMs, startMs + kMsPerDay};
}

int LearnerDaysSince(const LearnerDay& day, long long ms) {
    if (ms >= day.startMs) return 0;
    return static_cast<int>((day.startMs - ms - 1) / kMsPerDay + 1);
}

}  // namespace glossimo
