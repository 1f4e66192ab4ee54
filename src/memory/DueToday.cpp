// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/DueToday.h"

namespace glossimo {

QString DueTodayCondition() {
    // The first part follows from the rest (due by now is due before the day's end); written
    // out, it lets SQLite read the two indexes instead of every card.
    return QStringLiteral(
        "((last_review_ms > ? OR due_ms < ?) AND retired = 0 AND"
        " (last_review_ms > ? OR due_ms <= ? OR (due_ms < ? AND last_review_ms < ?)))");
}

void BindDueToday(QSqlQuery& query, const LearnerDay& day) {
    query.addBindValue(day.nowMs);
    query.addBindValue(day.endMs);
    query.addBindValue(day.nowMs);
    query.addBindValue(day.nowMs);
    query.addBindValue(day.endMs);
    query.addBindValue(day.startMs);
}

}  // namespace glossimo
