// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/MemorySchema.h"

#include <QSqlQuery>
#include <QVariant>

namespace glossimo {
namespace {
// cards: one row per (word, meaning); stability, difficulty, due and last review stay NULL
// until the first rating. reviews: one row per rating; `scheduled_due_ms` is the card's due
// time when it was rated (NULL for a first rating), which tells the ratings of due cards apart.
// Rounds are numbered from 1; the newest round is the one of the newest row.
const std::vector<SchemaStep> kSteps = {
    {
        QStringLiteral("CREATE TABLE cards ("
                       " id INTEGER PRIMARY KEY,"
                       " word TEXT NOT NULL,"
                       " meaning TEXT NOT NULL,"
                       " state INTEGER NOT NULL DEFAULT 0,"
                       " stability REAL,"
                       " difficulty REAL,"
                       " due_ms INTEGER,"
                       " last_review_ms INTEGER,"
                       " reps INTEGER NOT NULL DEFAULT 0,"
                       " lapses INTEGER NOT NULL DEFAULT 0,"
                       " library TEXT NOT NULL DEFAULT '',"
                       " UNIQUE (word, meaning))"),
        QStringLiteral("CREATE INDEX cards_by_due ON cards (due_ms)"),
        QStringLiteral("CREATE TABLE reviews ("
                       " id INTEGER PRIMARY KEY,"
                       " card_id INTEGER NOT NULL REFERENCES cards (id),"
                       " time_ms INTEGER NOT NULL,"
                       " rating INTEGER NOT NULL,"
                       " elapsed_days REAL NOT NULL,"
                       " round INTEGER NOT NULL,"
                       " scheduled_due_ms INTEGER)"),
    },
    {
        // A card last reviewed after now is due now (see MemoryReading.cpp): this finds the
        // few such cards without reading them all.
        QStringLiteral("CREATE INDEX cards_by_last_review ON cards (last_review_ms)"),
    },
    {
        // A card whose line left its library (a changed meaning, a removed line) is kept with
        // its history and dealt no more, until a library deals it again.
        QStringLiteral("ALTER TABLE cards ADD COLUMN retired INTEGER NOT NULL DEFAULT 0"),
    },
    {
        // The day's progress reads the ratings of one day (see MemoryDayReading.cpp): this
        // finds them without reading the whole log.
        QStringLiteral("CREATE INDEX reviews_by_time ON reviews (time_ms)"),
    },
};

bool Exec(QSqlDatabase& database, const QString& statement) {
    QSqlQuery query(database);
    return query.exec(statement);
}
}  // namespace

const std::vector<SchemaStep>& MemorySchemaSteps() {
    return kSteps;
}

int MemorySchemaVersion() {
    return static_cast<int>(kSteps.size());
}

int SchemaVersionOf(QSqlDatabase& database) {
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return -1;
    return query.value(0).toInt();
}

bool HoldsNoTable(QSqlDatabase& database) {
    QSqlQuery query(database);
    return query.exec(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1")) && !query.next();
}

bool MigrateSchema(QSqlDatabase& database, const std::vector<SchemaStep>& steps) {
    const int version = SchemaVersionOf(database);
    if (version < 0 || version > static_cast<int>(steps.size())) return false;
    if (version == static_cast<int>(steps.size())) return true;
    if (!Exec(database, QStringLiteral("BEGIN IMMEDIATE"))) return false;
    bool done = true;
    for (std::size_t step = version; done && step < steps.size(); ++step) {
        for (const QString& statement : steps[step]) {
            done = done && Exec(database, statement);
        }
    }
    // The version lives in the file's header, written by the same transaction.
    done = done && Exec(database, QStringLiteral("PRAGMA user_version = %1").arg(steps.size()));
    done = done && Exec(database, QStringLiteral("COMMIT"));
    if (!done) Exec(database, QStringLiteral("ROLLBACK"));
    return done;
}

}  // namespace glossimo
