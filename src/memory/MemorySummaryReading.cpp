// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the memory page, each counted by SQLite over the whole memory.
#include <QSqlQuery>
#include <QVariant>

#include "memory/DueTime.h"
#include "memory/DueToday.h"
#include "memory/MemoryStoreImpl.h"

namespace glossimo {
namespace {
constexpr int kDaysAhead = 30;

// Sorts every non-retired card into exactly one of four counts. A Review card whose stability
// reaches kMasteredDays counts only as mastered, never also as review. New and Learning cards
// count under their own state, and every other state lands in review.
void CountStates(QSqlDatabase& database, MemorySummary& summary) {
    QSqlQuery query(database);
    query.prepare(QStringLiteral(
        "SELECT state, state = ? AND stability >= ?, count(*) FROM cards WHERE retired = 0"
        " GROUP BY 1, 2"));
    query.addBindValue(static_cast<int>(CardState::Review));
    query.addBindValue(kMasteredDays);
    // A failed query leaves the four counts as the caller set them.
    if (!query.exec()) return;
    while (query.next()) {
        const auto state = static_cast<CardState>(query.value(0).toInt());
        const int count = query.value(2).toInt();
        if (query.value(1).toBool()) {
            summary.mastered += count;
        } else if (state == CardState::New) {
            summary.newCards += count;
        } else if (state == CardState::Learning) {
            summary.learning += count;
        } else {
            summary.review += count;
        }
    }
}

// Makes one entry per library, in SQLite's text order of the names: cards not in Review, Review
// cards below the mastered stability, then mastered cards. Mastered is subtracted from the Review
// sum, so a library with 5 Review cards, 2 of them mastered, gets 3 and 2.
void CountLibraries(QSqlDatabase& database, MemorySummary& summary) {
    QSqlQuery query(database);
    query.prepare(QStringLiteral(
        "SELECT library, sum(state <> ?), sum(state = ?), sum(state = ? AND stability >= ?)"
        " FROM cards WHERE retired = 0 GROUP BY library ORDER BY library"));
    // The four values fill the placeholders in text order: three Review states, then the stability
    // bound.
    const int review = static_cast<int>(CardState::Review);
    for (const QVariant& value :
         {QVariant(review), QVariant(review), QVariant(review), QVariant(kMasteredDays)}) {
        query.addBindValue(value);
    }
    if (!query.exec()) return;
    while (query.next()) {
        const int mastered = query.value(3).toInt();
        summary.libraries.push_back({query.value(0).toString(), query.value(1).toInt(),
                                     query.value(2).toInt() - mastered, mastered});
    }
}

// The state tells the last rating: a card is Learning exactly when it was last rated Again
// (see RoundWriter), so the review log need not be read.
void ListDueToday(QSqlDatabase& database, const LearnerDay& day, MemorySummary& summary) {
    QSqlQuery query(database);
    // The rows are read once, front to back, so the query never needs to step back.
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral(
            "SELECT word, meaning, library, state = ?, last_review_ms FROM cards WHERE ") +
        DueTodayCondition() + QStringLiteral(" ORDER BY library, word, meaning"));
    // This placeholder comes first in the text, in the select list, so it must be bound before the
    // values of the due-today condition.
    query.addBindValue(static_cast<int>(CardState::Learning));
    BindDueToday(query, day);
    if (!query.exec()) return;
    while (query.next()) {
        // The last field counts learner days since the card's previous rating.
        summary.dueToday.push_back({{query.value(0).toString(), query.value(1).toString()},
                                    query.value(2).toString(),
                                    query.value(3).toBool(),
                                    LearnerDaysSince(day, query.value(4).toLongLong())});
    }
}

void CountDueDays(QSqlDatabase& database, const LearnerDay& day, MemorySummary& summary) {
    // Sized here too, so a failed query still leaves 30 zeroed days.
    summary.duePerDay.assign(kDaysAhead, 0);
    QSqlQuery query(database);
    // Day 0 is what DueCount counts; the other days begin where today ends, so a card
    // forgotten today that is not due yet falls in none of them.
    query.prepare(QStringLiteral("SELECT CASE WHEN ") + DueTodayCondition() +
                  QStringLiteral(" THEN 0 ELSE (due_ms - ?) / ? + 1 END, count(*) FROM cards"
                                 " WHERE (retired = 0 AND due_ms >= ? AND due_ms < ?) OR ") +
                  DueTodayCondition() + QStringLiteral(" GROUP BY 1"));
    // Binding follows placeholder order: the condition in CASE, the day offset and its divisor,
    // the window's two bounds, then the condition in WHERE. A card due 1.5 days after today's end
    // gets (1.5 days) / 1 day + 1 = 2, using integer division. The last admitted moment, just
    // under 29 days after today's end, gets 28 + 1 = 29, the final slot.
    BindDueToday(query, day);
    query.addBindValue(day.endMs);
    query.addBindValue(kMsPerDay);
    query.addBindValue(day.endMs);
    query.addBindValue(day.endMs + (kDaysAhead - 1) * kMsPerDay);
    BindDueToday(query, day);
    if (!query.exec()) return;
    while (query.next()) summary.duePerDay[query.value(0).toInt()] += query.value(1).toInt();
}

// Counts only ratings made on or after the due time the card had then. A rating with no earlier
// due time is left out, since WriteRated stores none for a card's first rating. Recalled means any
// rating above Again. Over no rows, sum() gives NULL, which reads as 0.
void CountRetention(QSqlDatabase& database, MemorySummary& summary) {
    QSqlQuery query(database);
    query.prepare(
        QStringLiteral("SELECT count(*), sum(rating > ?) FROM reviews"
                       " WHERE scheduled_due_ms IS NOT NULL AND time_ms >= scheduled_due_ms"));
    query.addBindValue(static_cast<int>(Rating::Again));
    if (!query.exec() || !query.next()) return;
    summary.reviewsRated = query.value(0).toInt();
    summary.reviewsRecalled = query.value(1).toInt();
}
}  // namespace

// duePerDay always has kDaysAhead entries, so callers can index every day even when the memory is
// closed. Each Count and List step runs its own query and fills its own fields.
MemorySummary MemoryStore::Summary(const LearnerDay& day) const {
    MemorySummary summary;
    summary.duePerDay.assign(kDaysAhead, 0);
    if (!IsOpen()) return summary;
    CountStates(impl_->database, summary);
    CountLibraries(impl_->database, summary);
    CountDueDays(impl_->database, day, summary);
    ListDueToday(impl_->database, day, summary);
    CountRetention(impl_->database, summary);
    return summary;
}

}  // namespace glossimo
