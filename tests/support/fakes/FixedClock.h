#pragma once

#include "game/ports/Clock.h"

namespace glossimo::test {

// A clock that stands still until the test moves it.
class FixedClock : public Clock {
  public:
    long long SteadyMs() const override { return steadyMs; }
    int UtcMsOfDay() const override { return utcMs; }
    std::string LocalDateTime() const override { return dateTime; }

    // Time passes: both clocks move on, the time of day wrapping at midnight.
    void Advance(int ms) {
        steadyMs += ms;
        SetTimeOfDayBy(ms);
    }
    // The time of day is set forward or back; the steady clock stays.
    void SetTimeOfDayBy(int ms) { utcMs = ((utcMs + ms) % kMsPerDay + kMsPerDay) % kMsPerDay; }

    static constexpr int kMsPerDay = 86'400'000;
    long long steadyMs = 1'000'000;
    int utcMs = 2 * 3'600'000;
    std::string dateTime = "2026-12-13T10:00:00";
};

}  // namespace glossimo::test
