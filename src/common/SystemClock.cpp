/*
 * Reads the machine's clocks: a steady millisecond count for measuring spans, and the UTC time of
 * day taken from the wall clock.
 */
#include "common/SystemClock.h"

#include <chrono>

namespace glossimo {
namespace {
constexpr long long kMsPerDay = 86'400'000;

long long MsSinceEpoch() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

long long SystemClock::SteadyMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcMsOfDay() const {
    // Each day since the epoch counts 86,400,000 ms, so the remainder is the time since UTC
    // midnight.
    return static_cast<int>(MsSinceEpoch() % kMsPerDay);
}

}  // namespace glossimo
