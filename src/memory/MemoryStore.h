// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "memory/CardKey.h"
#include "memory/Fsrs.h"
#include "memory/LearnerDay.h"

// The game's memory of every card: one SQLite database (Qt SQL's QSQLITE driver) in the
// player's folder, with a table of cards and a log of every rating. Times are UTC milliseconds
// since 1970, from the game's clock; nothing here reads the machine's clock.
//
// A card falls due when its retrievability reaches the desired retention. An interval under one
// day is kept to the minute; one of a day or more is rounded to whole days, half up, so that a
// word learnt in the evening comes back in an evening (see DueTime.h).
//
// Durability: the database keeps a write-ahead log with synchronous=NORMAL. A killed game
// loses no committed round and never leaves a round in part; a power cut may lose the last
// round, and the file stays whole.
namespace glossimo {

// How a card stands, as the memory page counts it. Mastered is a reviewed card whose stability
// is at least kMasteredDays.
enum class CardState { New = 0, Learning = 1, Review = 2 };
inline constexpr double kMasteredDays = 21;

// A library's cards as the memory page counts them, from the first day on; retired cards are
// in no count. Learning: only seen, or last rated Again (New and Learning). Reviewing: last
// recalled (Review), with a stability under kMasteredDays. Mastered: the rest of Review.
struct LibraryProgress {
    QString library;
    int learning = 0;
    int reviewing = 0;
    int mastered = 0;
};

// A card on the memory page's list of today's cards.
struct TodaysCard {
    CardKey card;
    QString library;
    bool forgotten = false;   // its last rating was Again
    int daysSinceReview = 0;  // learner's days begun since its last rating: 0 when rated today
};

// One pair's outcome in a round: rated Again or Good, or (at a quit) only seen.
struct RoundOutcome {
    CardKey card;
    std::optional<Rating> rating;  // nothing: dealt, left on the board unrated
    QString library;               // the catalogue name it was dealt from
};

struct DueCard {
    CardKey card;
    double retrievability = 0;
    QString library;
};

// What the memory page shows. Retired cards are in no count.
struct MemorySummary {
    int newCards = 0;
    int learning = 0;
    int review = 0;  // reviewed, not yet mastered
    int mastered = 0;
    std::vector<LibraryProgress> libraries;  // by name, those with a card not retired
    // The cards due today, as DueCards deals them and DueCount counts them; by library, then
    // by word.
    std::vector<TodaysCard> dueToday;
    // 30 entries, one per learner's day (see LearnerDay): day 0 holds the cards due today, as
    // DueCards deals them and DueCount counts them; day i those due on the i-th day after,
    // in [end of today + (i - 1) days, end of today + i days). A card forgotten today that
    // comes back later today is in none until it is due, as it is in no count.
    std::vector<int> duePerDay;
    // Measured retention, reviewsRecalled / reviewsRated against the desired 0.9: ratings of
    // cards rated at or after the due time they had then (first ratings and early ones, such as
    // a random deal bringing a card back before it is due, do not count) ...
    int reviewsRated = 0;
    // ... and of those, the ones not rated Again.
    int reviewsRecalled = 0;
};

// The cards due today, and among them those forgotten on an earlier day: last rated Again
// before today began.
struct DueTally {
    int cards = 0;
    int forgotten = 0;
};

// How a learner's day stands, for the word book's daily task: the cards due at the day's start
// (due before it ends, last rated before it began) and rated since, those of them still
// unrated, and the cards of a library first rated that day.
struct DayProgress {
    int reviewed = 0;
    int dueLeft = 0;
    int learnt = 0;
    friend bool operator==(const DayProgress&, const DayProgress&) = default;
};

// A store is used on one thread, the one that opens it: Qt SQL's connections belong to it.
class MemoryStore {
  public:
    enum class Opening {
        Opened,   // an existing memory, writable
        Created,  // no file was there: a fresh memory
        // the file was not a memory (not SQLite, damaged, or another program's database with
        // tables but no version): renamed to `movedTo` with its side files, a fresh memory made
        MovedAside,
        NewerSchema,  // written by a newer game: read-only
        // the file or its folder cannot be written: opened read-only when the file reads,
        // otherwise not at all (IsOpen false); ratings are not kept
        CannotWrite,
        // another program holds a lock on the memory: read as far as the lock lets it, not
        // written; a passing state, so Open again before writing
        Busy,
    };
    struct OpenReport {
        Opening opening = Opening::Created;
        QString movedTo;  // the damaged file's new path, for MovedAside
    };

    explicit MemoryStore(QString databasePath);
    ~MemoryStore();
    MemoryStore(const MemoryStore&) = delete;
    MemoryStore& operator=(const MemoryStore&) = delete;

    // Opens (or creates) the database, migrating an older schema; WAL journal. An existing file
    // is read whole first (SQLite's quick_check), about a sixth of a second for 100,000 cards
    // and 1,000,000 reviews: open after the first frame. Never deletes or overwrites a file.
    OpenReport Open();
    bool IsOpen() const;
    bool IsWritable() const;
    // Why the last Open or RecordRound failed, in the words of the system or of SQLite ("Is a
    // directory", "database is locked"); empty after one that succeeded.
    QString LastError() const;

    // Writes one round in one transaction: each rated card's new memory (FSRS, from its last
    // review to `nowMs`) and a review-log row numbered with the next round, each seen card as
    // New when it is not known yet. A card in the outcomes twice counts once, with its worst
    // rating. Again leaves a card Learning, any other rating Review; Again on a card in Review
    // is a lapse. A card's library becomes the one it was dealt from, unless that is empty
    // (the daily review): then it keeps its own. False when nothing could be written: not
    // writable, or any failure (the transaction is rolled back; LastError says why). Another
    // program's lock is waited for a tenth of a second at most.
    bool RecordRound(const std::vector<RoundOutcome>& outcomes, long long nowMs);

    // Cards due on the learner's day (see DueToday.h), the least retrievable at its now first;
    // equal ones the longest due first, then by word. A review in the future counts as made
    // just now: its card's recall is certain.
    std::vector<DueCard> DueCards(const LearnerDay& day) const;
    // Up to `count` rated cards not due that day, the nearest to falling due first (at an equal
    // due time, by word): what fills a review board that the due cards leave part empty.
    std::vector<DueCard> NearlyDueCards(const LearnerDay& day, int count) const;
    DueTally DueCount(const LearnerDay& day) const;
    // Marks the cards retired: kept with their history, no longer due or dealt (see DueToday.h)
    // until a library deals them again. False when nothing could be written (LastError says
    // why); unknown cards are passed over.
    bool Retire(const std::vector<CardKey>& cards);
    // Deletes the cards whose library is `library` (retired ones too) and their reviews, in one
    // transaction. A card shared with another library belongs to the one it was last dealt
    // from. False when nothing could be written (LastError says why).
    bool RemoveLibrary(const QString& library);
    // When the card falls due; nothing for a card unknown or never rated.
    std::optional<long long> DueMsOf(const CardKey& card) const;
    // When the next card falls due; nothing when no card has been rated. Asked when none is due
    // now, so no card's last review lies in the future then.
    std::optional<long long> NextDueMs() const;
    bool HasCards() const;
    // The day's progress, with the cards first rated that day counted for `library` only.
    DayProgress ProgressOn(const LearnerDay& day, const QString& library) const;
    // For each card, whether it has been rated: a card only seen, or unknown, has not.
    std::vector<bool> AreRated(const std::vector<CardKey>& cards) const;

    MemorySummary Summary(const LearnerDay& day) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace glossimo
