#pragma once

#include "game/ports/Clock.h"

namespace glossimo::test {

// A clock that stands still until the test moves it.
class FixedClock : public Clock {
  public:
    int LocalMsOfDay() const override { return localMs; }
    int UtcMsOfDay() const override { return utcMs; }
    std::string LocalDateTime() const override { return dateTime; }

    // Moves both times on, wrapping at midnight.
    void Advance(int ms) {
        localMs = (localMs + ms) % kMsPerDay;
        utcMs = (utcMs + ms) % kMsPerDay;
    }

    static constexpr int kMsPerDay = 86'400'000;
    int localMs = 10 * 3'600'000;
    int utcMs = 2 * 3'600'000;
    std::string dateTime = "2026-12-13T10:00:00";
};

}  // namespace glossimo::test
