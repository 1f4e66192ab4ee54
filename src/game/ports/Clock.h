#pragma once

namespace glossimo {

class Clock {
  public:
    virtual ~Clock() = default;
    // Local time of day in milliseconds since midnight, 0..86399999.
    virtual int LocalMsOfDay() const = 0;
    // Universal time of day in milliseconds since midnight; seeds the random placements.
    virtual int UtcMsOfDay() const = 0;
};

}  // namespace glossimo
