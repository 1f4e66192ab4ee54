// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SystemClock.h"

#include <chrono>
#include <ctime>

#include "common/Milliseconds.h"

namespace glossimo {
namespace {
// Wall-clock milliseconds since the epoch, shared by every UTC and local reading.
long long MsSinceEpoch() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm LocalNow() {
    // Whole seconds only: localtime_r takes a time_t, so milliseconds are dropped.
    const std::time_t seconds = static_cast<std::time_t>(MsSinceEpoch() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}
}  // namespace

long long SystemClock::SteadyMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QString SystemClock::LocalDateTime() const {
    const std::tm local = LocalNow();
    char text[32];
    // strftime returns the length without its terminator; the 19 characters fit the buffer.
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return QString::fromLatin1(text, static_cast<qsizetype>(length));
}

long long SystemClock::UtcEpochMs() const {
    return MsSinceEpoch();
}

int SystemClock::UtcMsOfDay() const {
    // Milliseconds past the last multiple of kMsPerDay, counted from the epoch's UTC midnight.
    return static_cast<int>(MsSinceEpoch() % kMsPerDay);
}

long long SystemClock::UtcOffsetMs() const {
    // tm_gmtoff is seconds east of UTC, daylight saving included: one hour east gives 3600000.
    return static_cast<long long>(LocalNow().tm_gmtoff) * 1000;
}

}  // namespace glossimo
