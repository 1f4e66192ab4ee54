#pragma once

namespace glossimo {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds from an arbitrary start on a clock that never goes back: setting the
    // time of day or a change of summer time does not move it. Round times are measured on it.
    virtual long long SteadyMs() const = 0;
    // Universal time of day in milliseconds since midnight; seeds the random placements.
    virtual int UtcMsOfDay() const = 0;
};

}  // namespace glossimo
