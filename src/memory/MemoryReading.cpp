// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of the memory between rounds: which cards are due, and when.
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "memory/DueTime.h"
#include "memory/DueToday.h"
#include "memory/MemoryStoreImpl.h"

namespace glossimo {
namespace {
const QString kCardColumns =
    QStringLiteral("SELECT word, meaning, stability, last_review_ms, library, due_ms FROM cards");

struct Due {
    DueCard card;
    long long dueMs;
};

// The rows of a query over kCardColumns, each card's recall worked out at now.
std::vector<Due> ReadDue(QSqlQuery& query, const FsrsScheduler& scheduler, long long nowMs) {
    std::vector<Due> due;
    while (query.next()) {
        const double elapsedDays =
            std::max(0.0, static_cast<double>(nowMs - query.value(3).toLongLong()) / kMsPerDay);
        due.push_back({{{query.value(0).toString(), query.value(1).toString()},
                        scheduler.Retrievability(query.value(2).toDouble(), elapsedDays),
                        query.value(4).toString()},
                       query.value(5).toLongLong()});
    }
    return due;
}

std::vector<DueCard> CardsOf(std::vector<Due>& due) {
    std::vector<DueCard> cards;
    cards.reserve(due.size());
    for (Due& card : due) cards.push_back(std::move(card.card));
    return cards;
}
}  // namespace

std::vector<DueCard> MemoryStore::DueCards(const LearnerDay& day) const {
    if (!IsOpen()) return {};
    QSqlQuery query(impl_->database);
    query.setForwardOnly(true);
    // The indexes find the few due cards among many; their recall is worked out here.
    query.prepare(kCardColumns + QStringLiteral(" WHERE ") + DueTodayCondition());
    BindDueToday(query, day);
    if (!query.exec()) return {};
    std::vector<Due> due = ReadDue(query, impl_->scheduler, day.nowMs);
    // Equal recall (cards rated together with the same memory): the longest due first, then
    // by word, so that the order never depends on the database's.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        if (a.card.retrievability != b.card.retrievability) {
            return a.card.retrievability < b.card.retrievability;
        }
        if (a.dueMs != b.dueMs) return a.dueMs < b.dueMs;
        return std::tie(a.card.card.word, a.card.card.meaning) <
               std::tie(b.card.card.word, b.card.card.meaning);
    });
    return CardsOf(due);
}

std::vector<DueCard> MemoryStore::NearlyDueCards(const LearnerDay& day, int count) const {
    if (!IsOpen() || count <= 0) return {};
    QSqlQuery query(impl_->database);
    query.setForwardOnly(true);
    // Rated cards only (a card only seen has no due time); the due index gives them in order.
    query.prepare(kCardColumns +
                  QStringLiteral(" WHERE retired = 0 AND due_ms IS NOT NULL AND NOT ") +
                  DueTodayCondition() + QStringLiteral(" ORDER BY due_ms, word, meaning LIMIT ?"));
    BindDueToday(query, day);
    query.addBindValue(count);
    if (!query.exec()) return {};
    std::vector<Due> due = ReadDue(query, impl_->scheduler, day.nowMs);
    return CardsOf(due);
}

DueTally MemoryStore::DueCount(const LearnerDay& day) const {
    if (!IsOpen()) return {};
    QSqlQuery query(impl_->database);
    query.prepare(
        QStringLiteral("SELECT count(*), coalesce(sum(state = ? AND last_review_ms < ?), 0)"
                       " FROM cards WHERE ") +
        DueTodayCondition());
    query.addBindValue(static_cast<int>(CardState::Learning));
    query.addBindValue(day.startMs);
    BindDueToday(query, day);
    if (!query.exec() || !query.next()) return {};
    return {query.value(0).toInt(), query.value(1).toInt()};
}

std::optional<long long> MemoryStore::DueMsOf(const CardKey& card) const {
    if (!IsOpen()) return std::nullopt;
    QSqlQuery query(impl_->database);
    query.prepare(QStringLiteral("SELECT due_ms FROM cards WHERE word = ? AND meaning = ?"));
    query.addBindValue(card.word);
    query.addBindValue(card.meaning);
    if (!query.exec() || !query.next() || query.value(0).isNull()) return std::nullopt;
    return query.value(0).toLongLong();
}

std::optional<long long> MemoryStore::NextDueMs() const {
    if (!IsOpen()) return std::nullopt;
    QSqlQuery query(impl_->database);
    if (!query.exec(QStringLiteral("SELECT min(due_ms) FROM cards")) || !query.next() ||
        query.value(0).isNull()) {
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

bool MemoryStore::HasCards() const {
    if (!IsOpen()) return false;
    QSqlQuery query(impl_->database);
    return query.exec(QStringLiteral("SELECT 1 FROM cards LIMIT 1")) && query.next();
}

}  // namespace glossimo
