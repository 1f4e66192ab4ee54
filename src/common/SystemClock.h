#pragma once

#include "game/ports/Clock.h"

namespace glossimo {

// The machine's clock, read as the time of day in milliseconds.
class SystemClock : public Clock {
  public:
    int LocalMsOfDay() const override;
    int UtcMsOfDay() const override;
    std::string LocalDateTime() const override;
};

}  // namespace glossimo
