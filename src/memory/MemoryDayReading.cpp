// SPDX-License-Identifier: GPL-3.0-or-later
// What the word book's daily task asks of the memory: how the day stands, and which of a
// book's cards have been learnt.
#include <QSqlQuery>
#include <QVariant>

#include "memory/MemoryStoreImpl.h"

namespace glossimo {
namespace {
// Each card's first rating of the day. A first rating ever has no scheduled due time; a
// review's first rating of the day holds the due time the card had when the day began.
const QString kFirstRatingsOfTheDay = QStringLiteral(
    "SELECT coalesce(sum(r.scheduled_due_ms IS NOT NULL AND r.scheduled_due_ms < ?), 0),"
    " coalesce(sum(r.scheduled_due_ms IS NULL AND c.library = ?), 0)"
    " FROM (SELECT min(id) AS first FROM reviews WHERE time_ms >= ? AND time_ms < ?"
    " GROUP BY card_id) f"
    " JOIN reviews r ON r.id = f.first JOIN cards c ON c.id = r.card_id");
}  // namespace

DayProgress MemoryStore::ProgressOn(const LearnerDay& day, const QString& library) const {
    if (!IsOpen()) return {};
    DayProgress progress;
    QSqlQuery rated(impl_->database);
    rated.prepare(kFirstRatingsOfTheDay);
    for (const QVariant& value :
         {QVariant(day.endMs), QVariant(library), QVariant(day.startMs), QVariant(day.endMs)}) {
        rated.addBindValue(value);
    }
    if (rated.exec() && rated.next()) {
        progress.reviewed = rated.value(0).toInt();
        progress.learnt = rated.value(1).toInt();
    }
    QSqlQuery left(impl_->database);
    left.prepare(
        QStringLiteral("SELECT count(*) FROM cards WHERE retired = 0 AND due_ms < ? AND"
                       " last_review_ms < ?"));
    left.addBindValue(day.endMs);
    left.addBindValue(day.startMs);
    if (left.exec() && left.next()) progress.dueLeft = left.value(0).toInt();
    return progress;
}

std::vector<bool> MemoryStore::AreRated(const std::vector<CardKey>& cards) const {
    std::vector<bool> rated(cards.size(), false);
    if (!IsOpen()) return rated;
    QSqlQuery query(impl_->database);
    query.setForwardOnly(true);
    // The pair's own index finds each card.
    if (!query.prepare(QStringLiteral("SELECT 1 FROM cards WHERE word = ? AND meaning = ?"
                                      " AND last_review_ms IS NOT NULL"))) {
        return rated;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        query.addBindValue(cards[i].word);
        query.addBindValue(cards[i].meaning);
        rated[i] = query.exec() && query.next();
        query.finish();
    }
    return rated;
}

}  // namespace glossimo
