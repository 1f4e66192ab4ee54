// What the game asks of the memory between rounds: which cards are due, and when.
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "memory/DueTime.h"
#include "memory/MemoryStoreImpl.h"

namespace glossimo {
namespace {
// Which cards are due at a moment bound twice: those due by then, and those last reviewed after
// it. A review in the future was made with the clock ahead, and the due time worked out from it
// means nothing once the clock is right, so such a card is due at once. Both columns are
// indexed.
const QString kDueAt = QStringLiteral("(due_ms <= ? OR last_review_ms > ?)");
}  // namespace

std::vector<DueCard> MemoryStore::DueCards(long long nowMs) const {
    struct Due {
        DueCard card;
        long long dueMs;
    };
    if (!IsOpen()) return {};
    std::vector<Due> due;
    QSqlQuery query(impl_->database);
    query.setForwardOnly(true);
    // The indexes find the few due cards among many; their recall is worked out here.
    query.prepare(
        QStringLiteral("SELECT word, meaning, stability, last_review_ms, library, due_ms FROM cards"
                       " WHERE ") +
        kDueAt);
    query.addBindValue(nowMs);
    query.addBindValue(nowMs);
    if (!query.exec()) return {};
    while (query.next()) {
        const double elapsedDays =
            std::max(0.0, static_cast<double>(nowMs - query.value(3).toLongLong()) / kMsPerDay);
        due.push_back({{{query.value(0).toString(), query.value(1).toString()},
                        impl_->scheduler.Retrievability(query.value(2).toDouble(), elapsedDays),
                        query.value(4).toString()},
                       query.value(5).toLongLong()});
    }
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
    std::vector<DueCard> cards;
    cards.reserve(due.size());
    for (Due& card : due) cards.push_back(std::move(card.card));
    return cards;
}

int MemoryStore::DueCount(long long nowMs) const {
    if (!IsOpen()) return 0;
    QSqlQuery query(impl_->database);
    query.prepare(QStringLiteral("SELECT count(*) FROM cards WHERE ") + kDueAt);
    query.addBindValue(nowMs);
    query.addBindValue(nowMs);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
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
