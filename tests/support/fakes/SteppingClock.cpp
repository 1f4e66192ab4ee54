#include "SteppingClock.h"

#include <QDate>

namespace glossimo::test {

int SteppingClock::Next() const {
    now_ = (now_ + stepMs) % 86'400'000;
    return now_;
}

std::string SteppingClock::LocalDateTime() const {
    const QDate day = QDate(2026, 1, 1).addDays(datesRead_++);
    return day.toString(Qt::ISODate).toStdString() + "T10:00:00";
}

}  // namespace glossimo::test
