// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/challenge/Statistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace glossimo {
namespace {
// The default rounding mode sends ties to the even neighbour.
long long RoundToEven(long double value) {
    return static_cast<long long>(std::nearbyint(value));
}

long long WithinDay(long long ms) {
    return ((ms % kMsPerDay) + kMsPerDay) % kMsPerDay;
}
}  // namespace

double RunningAccuracy(int pairsMatched, int errorCount) {
    // Each error is an attempt that went wrong, so half right reads 50%, never 0%.
    if (pairsMatched <= 0) return 0.0;
    const long double attempts = static_cast<long double>(pairsMatched) + std::max(errorCount, 0);
    return static_cast<double>(pairsMatched / attempts * 100);
}

double ChallengeAccuracy(int targetPairs, int errorCount) {
    if (targetPairs <= 0 || targetPairs < errorCount) return 0.0;
    const long double kept = static_cast<long double>(targetPairs) - errorCount;
    return static_cast<double>(kept / targetPairs * 100);
}

QString FormatAccuracy(double percent) {
    // A half hundredth goes away from zero (90.625 shows as 90.63); printing alone would send it
    // to the even neighbour. The product is exact in extended precision.
    const long double hundredths = std::roundl(static_cast<long double>(percent) * 100);
    const double rounded = static_cast<double>(hundredths / 100);
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString TimeText(double days) {
    const long long ms = WithinDay(RoundToEven(static_cast<long double>(days) * kMsPerDay));
    // Three digits, so that 34.073 s never reads as 34.73 s.
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3'600'000)
        .arg(ms / 60'000 % 60)
        .arg(ms / 1000 % 60)
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

std::int32_t TimeUnits(double days) {
    const long long units = RoundToEven(static_cast<long double>(days) * 100'000'000);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(units));
}

long long VocabularyEstimate(double challengeAccuracy, int librarySize) {
    return RoundToEven(static_cast<long double>(challengeAccuracy) * librarySize / 100);
}

double DurationDays(long long ms) {
    return static_cast<double>(static_cast<long double>(ms) / kMsPerDay);
}

}  // namespace glossimo
