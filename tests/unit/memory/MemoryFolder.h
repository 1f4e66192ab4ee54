// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "TempFolder.h"
#include "memory/DueTime.h"
#include "memory/MemoryStore.h"

namespace glossimo::test {

// A fixed moment, 2026-12-09 08:00 UTC: the clock of every memory test starts here.
inline constexpr long long kStartMs = 1'796'803'200'000;

inline long long DaysLater(double days) {
    return kStartMs + static_cast<long long>(days * kMsPerDay);
}

// A learner's day that ends just after `ms`: due on it means due by that millisecond (or rated
// after it), as the readings that take a day ask at a moment.
inline LearnerDay Moment(long long ms) {
    return {ms, ms, ms + 1};
}

// The learner's day `ms` falls in, for a player on universal time: 04:00 to 04:00 UTC.
inline LearnerDay DayAt(long long ms) {
    return LearnerDay::At(ms, 0);
}

inline RoundOutcome RatedOutcome(const QString& word, const QString& meaning, Rating rating,
                                 const QString& library = QStringLiteral("lib")) {
    return {CardKey::Of(word, meaning), rating, library};
}

inline RoundOutcome SeenOutcome(const QString& word, const QString& meaning,
                                const QString& library = QStringLiteral("lib")) {
    return {CardKey::Of(word, meaning), std::nullopt, library};
}

// A temporary player folder and the memory database's path in it.
class MemoryFolderTest : public TempFolderTest {
  protected:
    QString DatabasePath() const { return QString::fromStdString(DatabaseFile().string()); }
    std::filesystem::path DatabaseFile() const { return Root() / "Memory.db"; }
};

}  // namespace glossimo::test
