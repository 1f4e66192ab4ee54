#include "common/SystemClock.h"

#include <chrono>
#include <ctime>

namespace glossimo {
namespace {
constexpr long long kMsPerDay = 86'400'000;

long long MsSinceEpoch() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int SystemClock::LocalMsOfDay() const {
    const long long ms = MsSinceEpoch();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    const long long secondOfDay = (local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec;
    // A leap second (tm_sec 60) would reach one day; keep the result inside the day.
    return static_cast<int>((secondOfDay * 1000 + ms % 1000) % kMsPerDay);
}

std::string SystemClock::LocalDateTime() const {
    const std::time_t seconds = static_cast<std::time_t>(MsSinceEpoch() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return std::string(text, length);
}

int SystemClock::UtcMsOfDay() const {
    return static_cast<int>(MsSinceEpoch() % kMsPerDay);
}

}  // namespace glossimo
