#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "memory/CardKey.h"
#include "memory/Fsrs.h"

// The game's memory of every card: one SQLite database (Qt SQL's QSQLITE driver) in the
// player's folder, with a table of cards and a log of every rating. Times are UTC milliseconds
// since 1970, from the game's clock; nothing here reads the machine's clock.
//
// A card falls due when its retrievability reaches the desired retention. An interval under one
// day is kept to the minute; one of a day or more is rounded to whole days, half up, so that a
// word learnt in the evening comes back in an evening.
namespace glossimo {

// How a card stands, as the memory page counts it. Mastered is a reviewed card whose stability
// is at least kMasteredDays.
enum class CardState { New = 0, Learning = 1, Review = 2 };
inline constexpr double kMasteredDays = 21;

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

// What the memory page shows.
struct MemorySummary {
    int newCards = 0;
    int learning = 0;
    int review = 0;  // reviewed, not yet mastered
    int mastered = 0;
    struct LibraryShare {
        QString library;
        int cards = 0;
        int mastered = 0;
    };
    std::vector<LibraryShare> libraries;  // by name
    std::vector<int> duePerDay;  // 30 entries: due on each of the next 30 days, day 0 today
    int reviewsRated = 0;        // ratings of cards that were due or past due
    int reviewsRecalled = 0;     // of those, rated Good
};

class MemoryStore {
  public:
    enum class Opening {
        Opened,       // an existing memory, writable
        Created,      // no file was there: a fresh memory
        MovedAside,   // the file was not a readable memory: kept as `movedTo`, fresh memory
        NewerSchema,  // written by a newer game: read-only
        CannotWrite,  // opened read-only (or not at all): ratings are not kept
    };
    struct OpenReport {
        Opening opening = Opening::Created;
        QString movedTo;  // the damaged file's new path, for MovedAside
    };

    explicit MemoryStore(QString databasePath);
    ~MemoryStore();
    MemoryStore(const MemoryStore&) = delete;
    MemoryStore& operator=(const MemoryStore&) = delete;

    // Opens (or creates) the database, migrating an older schema; WAL journal.
    OpenReport Open();
    bool IsOpen() const;
    bool IsWritable() const;

    // Writes one round in one transaction: each rated card's new memory (FSRS, from its last
    // review to `nowMs`) and a review-log row, each seen card as New when it is not known yet.
    // False when nothing could be written (the transaction is rolled back).
    bool RecordRound(const std::vector<RoundOutcome>& outcomes, long long nowMs);

    // Cards due at `nowMs`, the least retrievable first.
    std::vector<DueCard> DueCards(long long nowMs) const;
    int DueCount(long long nowMs) const;
    // When the next card falls due; nothing when no card has been rated.
    std::optional<long long> NextDueMs() const;
    bool HasCards() const;

    MemorySummary Summary(long long nowMs) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace glossimo
