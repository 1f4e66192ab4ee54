#pragma once

#include <string>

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
    virtual std::string LocalDateTime() const = 0;
};

}  // namespace glossimo
