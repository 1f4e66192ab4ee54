// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/RoundWriter.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <optional>

#include "memory/DueTime.h"

namespace glossimo {
namespace {
// A card as the database holds it; the memory fields are null until its first rating.
struct StoredCard {
    // 0 until the card is inserted; Insert then sets the new row's id.
    qlonglong id = 0;
    CardState state = CardState::New;
    // These four stay QVariant so that a never-rated card binds them back as SQL NULL.
    QVariant stability;
    QVariant difficulty;
    QVariant dueMs;
    QVariant lastReviewMs;
    int reps = 0;
    int lapses = 0;
};

// The round's statements, prepared once for all its cards.
class RoundStatements {
  public:
    // prepared_ is true only when all five statements prepare. The && stops at the first failure,
    // and Error reports that statement's error.
    explicit RoundStatements(QSqlDatabase& database)
        : find_(database),
          insert_(database),
          update_(database),
          setLibrary_(database),
          review_(database) {
        prepared_ =
            find_.prepare(QStringLiteral(
                "SELECT id, state, stability, difficulty, due_ms, last_review_ms, reps, lapses"
                " FROM cards WHERE word = ? AND meaning = ?")) &&
            insert_.prepare(QStringLiteral(
                "INSERT INTO cards (word, meaning, state, stability, difficulty, due_ms,"
                " last_review_ms, reps, lapses, library) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
            update_.prepare(QStringLiteral(
                "UPDATE cards SET state = ?, stability = ?, difficulty = ?, due_ms = ?,"
                " last_review_ms = ?, reps = ?, lapses = ?, library = coalesce(nullif(?, ''), "
                "library), retired = retired AND coalesce(?, '') = ''"
                " WHERE id = ?")) &&
            setLibrary_.prepare(
                QStringLiteral("UPDATE cards SET library = ?, retired = 0 WHERE id = ?")) &&
            review_.prepare(
                QStringLiteral("INSERT INTO reviews (card_id, time_ms, rating, elapsed_days, round,"
                               " scheduled_due_ms) VALUES (?, ?, ?, ?, ?, ?)"));
    }

    bool Prepared() const { return prepared_; }
    // The error of the statement that failed; none when none did.
    QSqlError Error() const {
        // Returns the first statement's error, in the order they are declared.
        for (const QSqlQuery* query : {&find_, &insert_, &update_, &setLibrary_, &review_}) {
            if (query->lastError().isValid()) return query->lastError();
        }
        return {};
    }

    // The stored card, nothing when it is unknown; false on a failed query.
    bool Find(const CardKey& key, std::optional<StoredCard>& card) {
        find_.addBindValue(key.word);
        find_.addBindValue(key.meaning);
        if (!find_.exec()) return false;
        // Reset only after a successful exec, so an unknown key yields nothing even if `card` held
        // an earlier card.
        card.reset();
        if (find_.next()) {
            // Columns in the order of the SELECT; the memory fields are kept as raw values so that
            // NULL survives.
            card = StoredCard{find_.value(0).toLongLong(),
                              static_cast<CardState>(find_.value(1).toInt()),
                              find_.value(2),
                              find_.value(3),
                              find_.value(4),
                              find_.value(5),
                              find_.value(6).toInt(),
                              find_.value(7).toInt()};
        }
        // Releases the result set so the next Find re-executes a prepared statement with no
        // pending rows.
        find_.finish();
        return true;
    }

    // Inserts the card; its new id in card.id.
    bool Insert(const CardKey& key, StoredCard& card, const QString& library) {
        // Values must follow the INSERT's column list: word, meaning, the seven memory fields,
        // then library.
        for (const QVariant& value : {QVariant(key.word), QVariant(key.meaning)}) {
            insert_.addBindValue(value);
        }
        BindMemory(insert_, card);
        insert_.addBindValue(library);
        if (!insert_.exec()) return false;
        // The id the database gave the new row, which the review row then refers to.
        card.id = insert_.lastInsertId().toLongLong();
        return true;
    }

    // An empty library keeps the card's own; a library that deals the card holds its line, so
    // a retired card comes back.
    bool Update(const StoredCard& card, const QString& library) {
        // `library` is bound twice. In the first use, nullif turns '' into NULL so coalesce keeps
        // the stored library. In the second, the card stays retired only when the library is
        // empty.
        BindMemory(update_, card);
        update_.addBindValue(library);
        update_.addBindValue(library);
        update_.addBindValue(card.id);
        return update_.exec();
    }

    // Besides setting the library, clears retired, so a dealt retired card is listed again.
    bool SetLibrary(qlonglong id, const QString& library) {
        setLibrary_.addBindValue(library);
        setLibrary_.addBindValue(id);
        return setLibrary_.exec();
    }

    // scheduledDueMs is the due time the card had before this rating; it is NULL for a card rated
    // for the first time.
    bool Review(qlonglong cardId, long long nowMs, Rating rating, double elapsedDays,
                qlonglong round, const QVariant& scheduledDueMs) {
        for (const QVariant& value :
             {QVariant(cardId), QVariant(nowMs), QVariant(static_cast<int>(rating)),
              QVariant(elapsedDays), QVariant(round), scheduledDueMs}) {
            review_.addBindValue(value);
        }
        return review_.exec();
    }

  private:
    // The seven values in the order that both the INSERT and the UPDATE list them, from state to
    // lapses.
    static void BindMemory(QSqlQuery& query, const StoredCard& card) {
        for (const QVariant& value :
             {QVariant(static_cast<int>(card.state)), card.stability, card.difficulty, card.dueMs,
              card.lastReviewMs, QVariant(card.reps), QVariant(card.lapses)}) {
            query.addBindValue(value);
        }
    }

    QSqlQuery find_;
    QSqlQuery insert_;
    QSqlQuery update_;
    QSqlQuery setLibrary_;
    QSqlQuery review_;
    bool prepared_ = false;
};

// Runs a statement; its error, if it fails.
QSqlError Exec(QSqlDatabase& database, const QString& statement) {
    QSqlQuery query(database);
    query.exec(statement);
    return query.lastError();
}

// The newest round's number, 0 before the first, read by `query`, which keeps the error when
// it cannot be read. Rows are only ever added, so the newest row holds the newest round.
std::optional<qlonglong> LastRound(QSqlQuery& query) {
    // Reads only the newest row by id.
    if (!query.exec(QStringLiteral("SELECT round FROM reviews ORDER BY id DESC LIMIT 1"))) {
        return std::nullopt;
    }
    // No review yet gives 0, so the first round is numbered 1.
    return query.next() ? query.value(0).toLongLong() : 0;
}

// The card after `rating` at `nowMs`; the days since its previous rating in elapsedDays.
StoredCard Rated(const FsrsScheduler& scheduler, StoredCard card, Rating rating, long long nowMs,
                 double& elapsedDays) {
    // A card with no previous rating starts from scheduler.First. Any other card goes on from its
    // stored stability and difficulty. A rating 36 hours after the last gives elapsedDays = 1.5.
    MemoryState memory;
    if (card.lastReviewMs.isNull()) {
        elapsedDays = 0;
        memory = scheduler.First(rating);
    } else {
        // A clock set back counts as no time passed.
        elapsedDays =
            std::max(0.0, static_cast<double>(nowMs - card.lastReviewMs.toLongLong()) / kMsPerDay);
        memory = scheduler.Next({card.stability.toDouble(), card.difficulty.toDouble()},
                                elapsedDays, rating);
    }
    // A lapse is a reviewed card forgotten.
    if (rating == Rating::Again && card.state == CardState::Review) ++card.lapses;
    ++card.reps;
    // The lapse check above reads the old state, so it must run before this line replaces it.
    card.state = rating == Rating::Again ? CardState::Learning : CardState::Review;
    card.stability = memory.stability;
    card.difficulty = memory.difficulty;
    // The next due time comes from the interval the scheduler gives for the new stability.
    card.dueMs = DueMsAfter(nowMs, scheduler.IntervalDays(memory.stability));
    card.lastReviewMs = nowMs;
    return card;
}

// A card dealt but not rated: known from now on, its memory untouched.
bool WriteSeen(RoundStatements& statements, const RoundOutcome& outcome,
               std::optional<StoredCard>& stored) {
    // An unknown card is inserted from a default StoredCard: state New, zero reps, all memory
    // fields NULL. A known card is left untouched when the library is empty.
    if (!stored) return statements.Insert(outcome.card, stored.emplace(), outcome.library);
    return outcome.library.isEmpty() || statements.SetLibrary(stored->id, outcome.library);
}

// An unknown card, or one only seen so far, has no previous rating, so Rated treats it as a first
// rating.
bool WriteRated(RoundStatements& statements, const FsrsScheduler& scheduler,
                const RoundOutcome& outcome, const std::optional<StoredCard>& stored,
                long long nowMs, qlonglong round) {
    double elapsedDays = 0;
    StoredCard card =
        Rated(scheduler, stored.value_or(StoredCard{}), *outcome.rating, nowMs, elapsedDays);
    const bool written = stored ? statements.Update(card, outcome.library)
                                : statements.Insert(outcome.card, card, outcome.library);
    const QVariant scheduledDueMs = stored ? stored->dueMs : QVariant();
    // The review row is written only after the card row, since it needs card.id, which Insert
    // fills for a new card.
    return written &&
           statements.Review(card.id, nowMs, *outcome.rating, elapsedDays, round, scheduledDueMs);
}

// Every rated card of the round gets the same round number, one past the newest. The first failure
// stops the loop and returns its error, and WriteRound then rolls back.
QSqlError WriteOutcomes(QSqlDatabase& database, const FsrsScheduler& scheduler,
                        const std::vector<RoundOutcome>& outcomes, long long nowMs) {
    RoundStatements statements(database);
    if (!statements.Prepared()) return statements.Error();
    // A query of its own, so its error can be returned when the round number cannot be read.
    QSqlQuery lastRoundQuery(database);
    const std::optional<qlonglong> lastRound = LastRound(lastRoundQuery);
    if (!lastRound) return lastRoundQuery.lastError();
    for (const RoundOutcome& outcome : outcomes) {
        std::optional<StoredCard> stored;
        if (!statements.Find(outcome.card, stored)) return statements.Error();
        const bool written = outcome.rating ? WriteRated(statements, scheduler, outcome, stored,
                                                         nowMs, *lastRound + 1)
                                            : WriteSeen(statements, outcome, stored);
        if (!written) return statements.Error();
    }
    return {};
}
}  // namespace

// Keeps cards in the order they were first dealt, each keyed by CardKey::Of. A later rating
// replaces the kept one when it compares lower, or when none was kept yet. A later non-empty
// library replaces the kept library.
std::vector<RoundOutcome> OncePerCard(const std::vector<RoundOutcome>& outcomes) {
    std::vector<RoundOutcome> once;
    for (const RoundOutcome& outcome : outcomes) {
        const CardKey key = CardKey::Of(outcome.card.word, outcome.card.meaning);
        const auto same = std::find_if(once.begin(), once.end(),
                                       [&key](const RoundOutcome& o) { return o.card == key; });
        if (same == once.end()) {
            // Holds the key from CardKey::Of rather than the outcome's card as given.
            once.push_back({key, outcome.rating, outcome.library});
            continue;
        }
        if (outcome.rating && (!same->rating || *outcome.rating < *same->rating)) {
            same->rating = outcome.rating;
        }
        if (!outcome.library.isEmpty()) same->library = outcome.library;
    }
    return once;
}

QSqlError WriteRound(QSqlDatabase& database, const FsrsScheduler& scheduler,
                     const std::vector<RoundOutcome>& outcomes, long long nowMs) {
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the round number read and the writes
    // happen under the same lock.
    if (QSqlError error = Exec(database, QStringLiteral("BEGIN IMMEDIATE")); error.isValid()) {
        return error;
    }
    // Duplicates are merged before writing, so each card is found and written once per round.
    QSqlError error = WriteOutcomes(database, scheduler, OncePerCard(outcomes), nowMs);
    if (!error.isValid()) error = Exec(database, QStringLiteral("COMMIT"));
    // Rolls back after a failed write or a failed COMMIT. The first error is returned, and
    // ROLLBACK's own error is dropped.
    if (error.isValid()) Exec(database, QStringLiteral("ROLLBACK"));
    return error;
}

}  // namespace glossimo
