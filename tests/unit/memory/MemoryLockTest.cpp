// SPDX-License-Identifier: GPL-3.0-or-later
// Another program holding a lock on the memory (the sqlite3 shell inside a transaction, a
// second game): the store waits for it a moment only, takes no round while it lasts and says
// why, and writes again once it is gone.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "MemoryFolder.h"
#include "RawDatabase.h"
#include "RowName.h"

namespace glossimo {
namespace {
using Opening = MemoryStore::Opening;
using test::DaysLater;
using test::kStartMs;
using test::RatedOutcome;

const QString kLocked = QStringLiteral("database is locked");

class MemoryLock : public test::MemoryFolderTest {
  protected:
    // A memory of one rated card, closed again, in the journal mode given.
    void MakeMemory(const QString& journalMode) {
        {
            MemoryStore store(DatabasePath());
            store.Open();
            ASSERT_TRUE(store.RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, kStartMs));
        }
        test::RawDatabase raw(DatabasePath());
        ASSERT_EQ(raw.Value(QStringLiteral("PRAGMA journal_mode = ") + journalMode), journalMode);
    }

    int Reviews() {
        return test::RawDatabase(DatabasePath())
            .Value(QStringLiteral("SELECT count(*) FROM reviews"))
            .toInt();
    }
};

// The store's own connection, found by its name among the process's connections.
QSqlDatabase ConnectionOfTheStore() {
    for (const QString& name : QSqlDatabase::connectionNames()) {
        if (name.startsWith(QStringLiteral("memory-"))) return QSqlDatabase::database(name, false);
    }
    return {};
}

// The window's thread waits for the memory: a lock held by another program must not freeze it
// for Qt's default five seconds.
TEST_F(MemoryLock, TheStoreWaitsForALockATenthOfASecondAtMost) {
    MemoryStore store(DatabasePath());
    store.Open();
    QSqlQuery query(ConnectionOfTheStore());
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA busy_timeout")) && query.next());
    EXPECT_GT(query.value(0).toInt(), 0);
    EXPECT_LE(query.value(0).toInt(), 100);
}

TEST_F(MemoryLock, ARoundUnderALockIsRefusedWithTheReasonAndTheNextOneGoesIn) {
    MakeMemory(QStringLiteral("wal"));
    MemoryStore store(DatabasePath());
    ASSERT_EQ(store.Open().opening, Opening::Opened);
    {
        test::RawDatabase other(DatabasePath());
        ASSERT_TRUE(other.Exec(QStringLiteral("BEGIN IMMEDIATE")));
        EXPECT_FALSE(store.RecordRound({RatedOutcome("dog", "狗", Rating::Good)}, DaysLater(1)));
        EXPECT_EQ(store.LastError(), kLocked);
        other.Exec(QStringLiteral("ROLLBACK"));
    }
    EXPECT_EQ(Reviews(), 1);
    EXPECT_TRUE(store.RecordRound({RatedOutcome("dog", "狗", Rating::Good)}, DaysLater(1)));
    EXPECT_EQ(store.LastError(), QString());
    EXPECT_EQ(Reviews(), 2);
}

// A lock another program holds while the store opens.
struct HeldLock {
    const char* name;
    const char* journalMode;  // the memory's, as the other program left it
    const char* begin;
    bool readableWhileHeld;
};

const HeldLock kHeldLocks[] = {
    {"WriteLockOnTheLog", "wal", "BEGIN IMMEDIATE", true},
    {"WriteLockOnARollbackJournal", "delete", "BEGIN IMMEDIATE", true},
    {"ExclusiveLockOnARollbackJournal", "delete", "BEGIN EXCLUSIVE", false},
};

class LockedAtOpening : public MemoryLock, public ::testing::WithParamInterface<HeldLock> {};

// Busy is a passing state: the memory is read as far as the lock lets it, nothing is written,
// and opened again once the lock is gone, it is written as ever.
TEST_P(LockedAtOpening, IsBusyUntilTheLockIsGone) {
    MakeMemory(QString::fromLatin1(GetParam().journalMode));
    MemoryStore store(DatabasePath());
    {
        test::RawDatabase other(DatabasePath());
        ASSERT_TRUE(other.Exec(QString::fromLatin1(GetParam().begin)));
        EXPECT_EQ(store.Open().opening, Opening::Busy);
        EXPECT_EQ(store.LastError(), kLocked);
        EXPECT_FALSE(store.IsWritable());
        EXPECT_EQ(store.HasCards(), GetParam().readableWhileHeld);
        EXPECT_FALSE(store.RecordRound({RatedOutcome("dog", "狗", Rating::Good)}, DaysLater(1)));
        other.Exec(QStringLiteral("ROLLBACK"));
    }
    EXPECT_EQ(Reviews(), 1);
    EXPECT_EQ(store.Open().opening, Opening::Opened);
    EXPECT_TRUE(store.IsWritable());
    EXPECT_TRUE(store.RecordRound({RatedOutcome("dog", "狗", Rating::Good)}, DaysLater(1)));
    EXPECT_EQ(Reviews(), 2);
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedAtOpening, ::testing::ValuesIn(kHeldLocks), test::RowName());

}  // namespace
}  // namespace glossimo
