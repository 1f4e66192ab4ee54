// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargeMemory.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <random>
#include <stdexcept>

#include "memory/DueTime.h"
#include "memory/MemoryStore.h"

namespace glossimo::bench {
namespace {
// Cards are spread over this many library names by card number, so card 25 belongs to "词库5".
constexpr int kLibraries = 20;

// Every insert and statement goes through these, so any failed write stops the build with an
// exception instead of leaving a partly filled database.
void Run(QSqlQuery& query) {
    if (!query.exec()) throw std::runtime_error("could not fill the memory");
}

void Run(QSqlDatabase& database, const QString& statement) {
    QSqlQuery query(database);
    if (!query.exec(statement)) throw std::runtime_error("could not fill the memory");
}

void FillCards(QSqlDatabase& database, std::mt19937& random) {
    // Stabilities range from 1 to 400 days; the due range spans 365 days, 10 of them before
    // kNowMs.
    std::uniform_real_distribution<double> stability(1, 400);
    std::uniform_int_distribution<long long> due(LargeMemory::kNowMs - 10 * kMsPerDay,
                                                 LargeMemory::kNowMs + 355 * kMsPerDay);
    QSqlQuery insert(database);
    // Every card is inserted as reviewed (state 2) with ten reps, one lapse and a fixed
    // difficulty; only stability, due time, last review and library vary.
    insert.prepare(QStringLiteral(
        "INSERT INTO cards (word, meaning, state, stability, difficulty, due_ms,"
        " last_review_ms, reps, lapses, library) VALUES (?, ?, 2, ?, 5.5, ?, ?, 10, 1, ?)"));
    for (int card = 0; card < LargeMemory::kCards; ++card) {
        const double days = stability(random);
        const long long dueMs = due(random);
        insert.addBindValue(QStringLiteral("word%1").arg(card));
        insert.addBindValue(QStringLiteral("第%1个词的意思").arg(card));
        insert.addBindValue(days);
        insert.addBindValue(dueMs);
        // Rated before now: a review after now would make the card due at once.
        insert.addBindValue(
            std::min(dueMs - static_cast<long long>(days * kMsPerDay), LargeMemory::kNowMs));
        insert.addBindValue(QStringLiteral("词库%1").arg(card % kLibraries));
        Run(insert);
    }
}

// Rows cycle through card ids 1 to 100,000, so each card gets ten rows. Review 0 falls 1,000,000
// minutes before kNowMs and the last one a minute before it.
void FillReviews(QSqlDatabase& database, std::mt19937& random) {
    std::uniform_int_distribution<int> rating(1, 3);
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral(
        "INSERT INTO reviews (card_id, time_ms, rating, elapsed_days, round, scheduled_due_ms)"
        " VALUES (?, ?, ?, ?, ?, ?)"));
    constexpr int kPerRound = 18;
    for (int review = 0; review < LargeMemory::kReviews; ++review) {
        const long long timeMs =
            LargeMemory::kNowMs - (LargeMemory::kReviews - review) * kMsPerMinute;
        insert.addBindValue(review % LargeMemory::kCards + 1);
        insert.addBindValue(timeMs);
        // A draw of 1 out of 1 to 3 gives rating 1, so about a third of the rows are rated 1 and
        // the rest 3.
        insert.addBindValue(rating(random) == 1 ? 1 : 3);
        insert.addBindValue(12.5);
        // Reviews 0 to 17 form round 1, reviews 18 to 35 round 2, and so on.
        insert.addBindValue(review / kPerRound + 1);
        insert.addBindValue(timeMs - kMsPerDay);
        Run(insert);
    }
}

// Without the checkpoint, recent pages could still sit in the write-ahead log, and the file size
// would understate the data.
qint64 FileSize(QSqlDatabase& database, const QString& path) {
    // Everything into the database file, the log emptied.
    Run(database, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return QFileInfo(path).size();
}
}  // namespace

const LargeMemory& LargeMemory::Get() {
    static const LargeMemory memory;
    return memory;
}

// The store is closed at the end of this block, after it has made the tables on a new file, before
// a second connection writes into them directly.
LargeMemory::LargeMemory() {
    {
        MemoryStore store(Path());
        if (store.Open().opening != MemoryStore::Opening::Created) {
            throw std::runtime_error("could not create the memory");
        }
    }
    const QString connection = QStringLiteral("large-memory");
    {
        // The database handle lives only in this block, because removeDatabase below needs every
        // handle on the connection gone.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(Path());
        if (!database.open()) throw std::runtime_error("could not open the memory");
        // The fixed seed gives the same cards and ratings on every run.
        std::mt19937 random(19);
        // Each table is filled inside one transaction, so the rows are not committed one at a
        // time.
        Run(database, QStringLiteral("BEGIN"));
        FillCards(database, random);
        Run(database, QStringLiteral("COMMIT"));
        const qint64 cardsOnly = FileSize(database, Path());
        Run(database, QStringLiteral("BEGIN"));
        FillReviews(database, random);
        Run(database, QStringLiteral("COMMIT"));
        const qint64 full = FileSize(database, Path());
        // Since kReviews is 1,000,000, the factor is 1, and a growth of 80,000,000 bytes is stored
        // as 80,000,000.
        bytesPerMillionReviews_ = static_cast<double>(full - cardsOnly) * 1e6 / kReviews;
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

}  // namespace glossimo::bench
