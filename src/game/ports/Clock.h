#pragma once

#include <string>

namespace glossimo {

class Clock {
public:
    virtual ~Clock() = default;
    // Local time of day in milliseconds since midnight, 0..86399999.
    virtual int LocalMsOfDay() const = 0;
    // Universal time of day in milliseconds since midnight; seeds the random placements.
    virtual int UtcMsOfDay() const = 0;
    // Local date and time to the second, ISO 8601 without a zone: "2026-12-13T11:40:05".
    virtual std::string LocalDateTime() const = 0;
};

}  // namespace glossimo
