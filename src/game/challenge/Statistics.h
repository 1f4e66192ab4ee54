// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "common/Milliseconds.h"

// The accuracy, time and vocabulary figures of a challenge. Percentages and day fractions are
// computed in extended precision; every rounding to a whole number goes to the even neighbour
// on a tie.
namespace glossimo {

// The right attempts among all: pairs / (pairs + errors) x 100; 0 before the first match. The
// same figure goes to the accuracy panel, the final report and the progress history.
double RunningAccuracy(int pairsMatched, int errorCount);
// The target pairs less one per error, as a share: (target - errors) / target x 100; 0 with more
// errors than the target. An error may touch two pairs, and a pair may cost two, so this is no
// count of pairs matched at the first try (see FirstTryMatches); the vocabulary estimate scales
// the library by it.
double ChallengeAccuracy(int targetPairs, int errorCount);
// Two decimals with "." whatever the locale: 66.67, 0.00, 100.00; a half hundredth rounds up.
QString FormatAccuracy(double percent);

// "h:m:s.ms" of the time within its last day: hours, minutes and seconds without leading zeros,
// the milliseconds always in three digits: 0:3:7.045.
QString TimeText(double days);
// Days x 10^8, rounded, kept as its low 32 bits.
std::int32_t TimeUnits(double days);
// ChallengeAccuracy x librarySize / 100, rounded.
long long VocabularyEstimate(double challengeAccuracy, int librarySize);

// A duration in milliseconds as a number of days, the unit of the playing time.
double DurationDays(long long ms);

}  // namespace glossimo
