// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace glossimo {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds from an arbitrary start on a clock that never goes back: setting the
    // time of day or a change of summer time does not move it. Round times are measured on it.
    virtual long long SteadyMs() const = 0;
    // Universal time of day in milliseconds since midnight; seeds the random placements.
    virtual int UtcMsOfDay() const = 0;
    // Local date and time to the second, ISO 8601 without a zone: "2026-12-13T11:40:05".
    virtual QString LocalDateTime() const = 0;
    // The wall clock: UTC milliseconds since 1970-01-01. It may jump when the time is set;
    // the memory of cards dates its reviews and due times by it.
    virtual long long UtcEpochMs() const = 0;
    // Local time minus universal time now, in milliseconds (+8 h in China); where the
    // learner's day begins and ends.
    virtual long long UtcOffsetMs() const = 0;
};

}  // namespace glossimo
