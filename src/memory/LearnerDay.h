// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The learner's day: from 04:00 to 04:00 local time, so that a late evening's play and the
// small hours after it are one day. "Due today" means due before the day ends. Times are UTC
// milliseconds since 1970; the local time is UTC plus `utcOffsetMs`, the offset at the moment
// asked about (a change of summer time within the day moves its end by that hour, no more).
namespace glossimo {

inline constexpr int kLearnerDayStartHour = 4;

struct LearnerDay {
    long long nowMs = 0;
    long long startMs = 0;  // the last 04:00 local at or before now
    long long endMs = 0;    // the next 04:00 local after now: startMs + one day

    static LearnerDay At(long long nowMs, long long utcOffsetMs);
};

// How many learner's days have begun after `ms` up to `day`: 0 for a moment of that day (or a
// later one), 1 for one of the day before, and so on.
int LearnerDaysSince(const LearnerDay& day, long long ms);

}  // namespace glossimo
