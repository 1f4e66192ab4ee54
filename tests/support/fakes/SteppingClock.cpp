// SPDX-License-Identifier: GPL-3.0-or-later
#include "SteppingClock.h"

#include <QDate>

#include "common/Milliseconds.h"

namespace glossimo::test {

// Steady time and time of day share this one counter, so every read moves both on; from 36,000,000
// with 250-ms steps, the first read gives 36,000,250.
int SteppingClock::Next() const {
    now_ = static_cast<int>((now_ + stepMs) % kMsPerDay);
    return now_;
}

QString SteppingClock::LocalDateTime() const {
    const QDate day = QDate(2026, 1, 1).addDays(datesRead_++);
    return day.toString(Qt::ISODate) + QStringLiteral("T10:00:00");
}

}  // namespace glossimo::test
