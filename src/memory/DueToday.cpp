// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/DueToday.h"

namespace glossimo {

QString DueTodayCondition() {
    return QStringLiteral(
        "(retired = 0 AND"
        " (last_review_ms > ? OR due_ms <= ? OR (due_ms < ? AND last_review_ms < ?)))");
}

void BindDueToday(QSqlQuery& query, const LearnerDay& day) {
    query.addBindValue(day.nowMs);
    query.addBindValue(day.nowMs);
    query.addBindValue(day.endMs);
    query.addBindValue(day.startMs);
}

}  // namespace glossimo
