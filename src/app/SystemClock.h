// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/ports/Clock.h"

namespace glossimo {

// The machine's clocks: the steady one for durations, the time of day for seeds, the
// wall clock for the memory's dates.
class SystemClock : public Clock {
  public:
    long long SteadyMs() const override;
    int UtcMsOfDay() const override;
    QString LocalDateTime() const override;
    long long UtcEpochMs() const override;
    long long UtcOffsetMs() const override;
};

}  // namespace glossimo
