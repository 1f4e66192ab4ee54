#pragma once

#include <string>

#include "game/ports/Clock.h"

namespace glossimo::test {

// A clock that moves on by `stepMs` every time it is read, so that every round takes time
// without the test moving it (FixedClock stands still).
class SteppingClock : public Clock {
  public:
    long long SteadyMs() const override { return Next(); }
    int UtcMsOfDay() const override { return Next(); }
    // Each call a day later than the one before, from 2026-01-01.
    std::string LocalDateTime() const override;
    int stepMs = 250;

  private:
    int Next() const;
    mutable int now_ = 36'000'000;
    mutable int datesRead_ = 0;
};

}  // namespace glossimo::test
