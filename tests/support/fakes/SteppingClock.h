// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "game/ports/Clock.h"

namespace glossimo::test {

// A clock that moves on by `stepMs` every time its time of day or steady time is read, so that
// a window left to its timers sees time pass.
class SteppingClock : public Clock {
  public:
    long long SteadyMs() const override { return Next(); }
    int UtcMsOfDay() const override { return Next(); }
    // Each call a day later than the one before, from 2026-01-01.
    QString LocalDateTime() const override;
    // Stands still until the test moves it.
    long long UtcEpochMs() const override { return epochMs; }
    long long UtcOffsetMs() const override { return 0; }
    int stepMs = 250;
    long long epochMs = 1'797'156'000'000;  // 2026-12-13T10:00:00Z

  private:
    int Next() const;
    mutable int now_ = 36'000'000;
    mutable int datesRead_ = 0;
};

}  // namespace glossimo::test
