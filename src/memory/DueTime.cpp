// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/DueTime.h"

#include <algorithm>
#include <cmath>

namespace glossimo {

long long DueMsAfter(long long nowMs, double intervalDays) {
    const double days = std::min(intervalDays, kMaxIntervalDays);
    if (days < 1) {
        // For example, 0.3 days gives 432 minutes; an interval that rounds to 0 minutes becomes 1.
        const long long minutes = std::max(1LL, std::llround(days * 24 * 60));
        return nowMs + minutes * kMsPerMinute;
    }
    // Whole days from here on: 1.5 days rounds half up to 2.
    return nowMs + std::llround(days) * kMsPerDay;
}

}  // namespace glossimo
