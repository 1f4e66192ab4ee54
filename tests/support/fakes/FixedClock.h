// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/ports/Clock.h"

namespace glossimo::test {

// A clock that stands still until the test moves it.
class FixedClock : public Clock {
  public:
    long long SteadyMs() const override { return steadyMs; }
    int UtcMsOfDay() const override { return utcMs; }
    QString LocalDateTime() const override { return dateTime; }
    long long UtcEpochMs() const override { return epochMs; }
    long long UtcOffsetMs() const override { return offsetMs; }

    // Time passes: both clocks move on, the time of day wrapping at midnight.
    void Advance(int ms) {
        steadyMs += ms;
        SetTimeOfDayBy(ms);
    }
    // Days go by between two sessions: the wall clock moves on, the others stay.
    void AdvanceDays(double days) { epochMs += static_cast<long long>(days * kMsPerDay); }
    // The time of day is set forward or back; the steady clock stays.
    void SetTimeOfDayBy(int ms) {
        utcMs = ((utcMs + ms) % kMsPerDay + kMsPerDay) % kMsPerDay;
        epochMs += ms;
    }

    static constexpr int kMsPerDay = 86'400'000;
    long long steadyMs = 1'000'000;
    int utcMs = 2 * 3'600'000;
    QString dateTime = QStringLiteral("2026-12-13T10:00:00");
    long long epochMs = 1'797'127'200'000;  // 2026-12-13T02:00:00Z, the time of day above
    long long offsetMs = 8 * 3'600'000;     // China's time, as in dateTime
};

}  // namespace glossimo::test
