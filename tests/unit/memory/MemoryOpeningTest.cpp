// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the memory whatever lies at its path: every case opens what it can, says what it
// did, and loses no file.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QStringList>

#include "MemoryFolder.h"
#include "RawDatabase.h"
#include "RowName.h"
#include "memory/MemorySchema.h"

namespace glossimo {
namespace {
using Opening = MemoryStore::Opening;
using test::DaysLater;
using test::kStartMs;
using test::Moment;
using test::RatedOutcome;

// A memory of `cards` rated cards at `path`, closed again.
void MakeMemory(const QString& path, int cards) {
    // The store is a local, so its connection closes when this helper returns and later raw
    // connections find the file closed. A failed ASSERT_TRUE here returns only from this helper,
    // not from the calling test.
    MemoryStore store(path);
    store.Open();
    std::vector<RoundOutcome> round;
    for (int i = 0; i < cards; ++i) {
        // The meanings are long, so a few hundred cards grow the file to many pages; the spoilers
        // below garble or cut its middle.
        round.push_back(RatedOutcome(QStringLiteral("word%1").arg(i),
                                     QStringLiteral("一个相当长的意思，占满页面%1").arg(i),
                                     Rating::Good));
    }
    // All cards go in one round at kStartMs, so each card gets exactly one review, as
    // ANewerMemoryIsReadOnly counts.
    ASSERT_TRUE(store.RecordRound(round, kStartMs));
}

// A fixture for the opening tests: a fresh player folder per test, a round-trip check and the
// names that damaged memories are moved to.
class MemoryOpening : public test::MemoryFolderTest {
  protected:
    // True when the memory at the path takes a round and reads it back.
    bool TakesARound(MemoryStore& store) {
        // This short-circuits, so no round is tried on a store that says it is not writable. "cat"
        // is rated Good at kStartMs and is expected due by two days later. The check is at least
        // one because a prepared memory may hold other cards due by then.
        return store.IsWritable() &&
               store.RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, kStartMs) &&
               store.DueCount(Moment(DaysLater(2))).cards >= 1;
    }

    // Moved-aside files are numbered from 1 beside the memory: AsideFile(2) is
    // Root()/Memory.damaged-2.db.
    std::filesystem::path AsideFile(int n) const {
        return Root() / ("Memory.damaged-" + std::to_string(n) + ".db");
    }
};

// Besides the version and the journal mode, this checks for exactly one index on cards whose SQL
// mentions due_ms.
TEST_F(MemoryOpening, AMissingFileIsCreatedAtTheCurrentVersionInWriteAheadMode) {
    MemoryStore store(DatabasePath());
    EXPECT_EQ(store.Open().opening, Opening::Created);
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(TakesARound(store));
    test::RawDatabase raw(DatabasePath());
    EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), MemorySchemaVersion());
    EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA journal_mode")).toString(), "wal");
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'"
                                       " AND tbl_name = 'cards' AND sql LIKE '%due_ms%'"))
                  .toInt(),
              1);
}

// The folder "玩家" does not exist before Open, so Open must make it before it creates the file.
TEST_F(MemoryOpening, AMissingFolderIsMade) {
    const QString path = QString::fromStdString((Root() / "玩家" / "Memory.db").string());
    MemoryStore store(path);
    EXPECT_EQ(store.Open().opening, Opening::Created);
    EXPECT_TRUE(TakesARound(store));
}

TEST_F(MemoryOpening, AnEmptyFileIsVersionZeroAndMigrated) {
    // A zero-byte file opens as an empty SQLite database at user_version 0, so the store migrates
    // it and reports Opened rather than Created.
    WriteBytes(DatabaseFile(), "");
    MemoryStore store(DatabasePath());
    EXPECT_EQ(store.Open().opening, Opening::Opened);
    EXPECT_TRUE(TakesARound(store));
    test::RawDatabase raw(DatabasePath());
    EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), MemorySchemaVersion());
}

TEST_F(MemoryOpening, ACurrentMemoryOpensAsItIs) {
    MakeMemory(DatabasePath(), 3);
    MemoryStore store(DatabasePath());
    EXPECT_EQ(store.Open().opening, Opening::Opened);
    EXPECT_EQ(store.DueCount(Moment(DaysLater(2))).cards, 3);
    EXPECT_TRUE(TakesARound(store));
}

// Each store adds one named connection, and the scope's end drops both, leaving the process's
// connection list exactly as before. The second store's file is separate, so it has no cards even
// after the first took a round.
TEST_F(MemoryOpening, EachStoreHasAConnectionOfItsOwnUntilItGoes) {
    const QStringList before = QSqlDatabase::connectionNames();
    {
        MemoryStore first(DatabasePath());
        MemoryStore second(QString::fromStdString((Root() / "Other.db").string()));
        first.Open();
        second.Open();
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), before.size() + 2);
        EXPECT_TRUE(TakesARound(first));
        EXPECT_FALSE(second.HasCards());
    }
    EXPECT_EQ(QSqlDatabase::connectionNames(), before);
}

// A second step, as a later version would add it.
std::vector<SchemaStep> StepsWith(const SchemaStep& next) {
    // The current steps plus one. Migrating an up-to-date memory therefore runs only the appended
    // step and raises user_version by one.
    std::vector<SchemaStep> steps = MemorySchemaSteps();
    steps.push_back(next);
    return steps;
}

TEST_F(MemoryOpening, ALaterStepLiftsAnOlderMemoryKeepingItsCards) {
    MakeMemory(DatabasePath(), 3);
    test::RawDatabase raw(DatabasePath());
    QSqlDatabase database = raw.Database();
    ASSERT_TRUE(
        MigrateSchema(database, StepsWith({QStringLiteral("ALTER TABLE cards ADD COLUMN note TEXT"),
                                           QStringLiteral("UPDATE cards SET note = 'moved'")})));
    // Three cards were made, so all three rows must carry the new step's value.
    EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), MemorySchemaVersion() + 1);
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT count(*) FROM cards WHERE note = 'moved'")).toInt(),
              3);
}

TEST_F(MemoryOpening, AFailedStepChangesNothing) {
    MakeMemory(DatabasePath(), 3);
    test::RawDatabase raw(DatabasePath());
    QSqlDatabase database = raw.Database();
    // The second statement names a table that does not exist. For the checks below to pass, the
    // ALTER before it in the same step must be undone and user_version left unchanged.
    EXPECT_FALSE(
        MigrateSchema(database, StepsWith({QStringLiteral("ALTER TABLE cards ADD COLUMN note TEXT"),
                                           QStringLiteral("UPDATE nothing SET note = 1")})));
    EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), MemorySchemaVersion());
    EXPECT_EQ(raw.Rows(QStringLiteral("SELECT 1 FROM pragma_table_info('cards')"
                                      " WHERE name = 'note'"))
                  .size(),
              0u);
}

// A memory written before cards could retire: its cards and reviews stay, none retired, and
// they are due as they were.
TEST_F(MemoryOpening, AMemoryFromBeforeRetiringIsLiftedWithItsCardsLive) {
    {
        test::RawDatabase raw(DatabasePath());
        QSqlDatabase database = raw.Database();
        // Only the first two steps run, building the schema from before cards could retire, on a
        // file no store has touched.
        const std::vector<SchemaStep> beforeRetiring(MemorySchemaSteps().begin(),
                                                     MemorySchemaSteps().begin() + 2);
        ASSERT_TRUE(MigrateSchema(database, beforeRetiring));
        // Rows are written by hand because no store of that schema exists. The review's card_id of
        // 1 assumes the first row in a fresh cards table gets id 1.
        ASSERT_TRUE(raw.Exec(
            QStringLiteral(
                "INSERT INTO cards (word, meaning, state, stability, difficulty, due_ms,"
                " last_review_ms, reps, library) VALUES ('cat', '猫', 2, 2.3, 5, %1, %2, 1, 'lib')")
                .arg(DaysLater(2))
                .arg(kStartMs)));
        ASSERT_TRUE(raw.Exec(
            QStringLiteral("INSERT INTO reviews (card_id, time_ms, rating, elapsed_days, round)"
                           " VALUES (1, %1, 3, 0, 1)")
                .arg(kStartMs)));
    }
    // The inner scope has closed the raw connection, so the store opens the file alone and lifts
    // it to the current version.
    MemoryStore store(DatabasePath());
    EXPECT_EQ(store.Open().opening, MemoryStore::Opening::Opened);
    test::RawDatabase raw(DatabasePath());
    EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), MemorySchemaVersion());
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT retired FROM cards WHERE word = 'cat'")).toInt(), 0);
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 1);
    // due_ms was set to DaysLater(2) exactly, and a Moment ends one millisecond after its
    // argument, so the card counts as due.
    EXPECT_EQ(store.DueCount(Moment(DaysLater(2))).cards, 1);
}

// What lies at the memory's path where no memory of ours is.
struct Unusable {
    const char* name;
    // Writes the file at `path` (a memory of a few hundred cards lies there already).
    void (*spoil)(const std::filesystem::path& path);
};

// The stream is opened for both input and output, so the file is not truncated. length bytes of a
// fixed filler overwrite it from offset on.
void Overwrite(const std::filesystem::path& path, std::uintmax_t offset, std::size_t length) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    const std::string junk(length, '\xAB');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

const Unusable kUnusable[] = {
    {"TextFile",
     [](const std::filesystem::path& path) {
         std::filesystem::remove(path);
         // The memory is replaced by a plain tab-separated text file under the same name.
         std::ofstream(path) << "apple\t苹果\npear\t梨\n";
     }},
    {"GarbledHeader", [](const std::filesystem::path& path) { Overwrite(path, 0, 100); }},
    {"GarbledPages",
     [](const std::filesystem::path& path) {
         // 8192 bytes are garbled from the middle of the file, leaving the header intact.
         Overwrite(path, std::filesystem::file_size(path) / 2, 8192);
     }},
    {"Truncated",
     [](const std::filesystem::path& path) {
         // The file is cut to half its size.
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
     }},
    {"AnotherProgramsDatabase",
     [](const std::filesystem::path& path) {
         std::filesystem::remove(path);
         // A well-formed SQLite database with another schema: it is refused for what it holds, not
         // for damage.
         test::RawDatabase raw(QString::fromStdString(path.string()));
         raw.Exec(QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, flds TEXT)"));
         raw.Exec(QStringLiteral("INSERT INTO notes (flds) VALUES ('apple')"));
     }},
};

class UnusableMemory : public MemoryOpening, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableMemory, IsMovedAsideWholeAndAFreshMemoryTakesItsPlace) {
    // The bytes are read after spoiling, so the aside copy must match the spoiled file byte for
    // byte.
    MakeMemory(DatabasePath(), 400);
    GetParam().spoil(DatabaseFile());
    const std::string bytes = ReadBytes(DatabaseFile());
    // An earlier damaged memory is never overwritten.
    WriteBytes(AsideFile(1), "earlier");

    MemoryStore store(DatabasePath());
    const MemoryStore::OpenReport report = store.Open();
    EXPECT_EQ(report.opening, Opening::MovedAside);
    EXPECT_EQ(report.movedTo.toStdString(), AsideFile(2).string());
    EXPECT_EQ(ReadBytes(AsideFile(2)), bytes);
    EXPECT_EQ(ReadBytes(AsideFile(1)), "earlier");
    EXPECT_FALSE(store.HasCards());
    EXPECT_TRUE(TakesARound(store));

    // The fresh memory left behind is an ordinary current memory for the next store.
    MemoryStore reopened(DatabasePath());
    EXPECT_EQ(reopened.Open().opening, Opening::Opened);
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableMemory, ::testing::ValuesIn(kUnusable), test::RowName());

// The -wal file beside the refused database moves with it, keeping its suffix after the aside
// name.
TEST_F(MemoryOpening, TheSideFilesGoAsideWithTheDatabase) {
    WriteBytes(DatabaseFile(), "not a database");
    const std::filesystem::path log = Root() / "Memory.db-wal";
    WriteBytes(log, "a log of another file");
    MemoryStore store(DatabasePath());
    EXPECT_EQ(store.Open().opening, Opening::MovedAside);
    EXPECT_EQ(ReadBytes(AsideFile(1)), "not a database");
    EXPECT_EQ(ReadBytes(Root() / "Memory.damaged-1.db-wal"), "a log of another file");
    EXPECT_TRUE(TakesARound(store));
}

TEST_F(MemoryOpening, ANewerMemoryIsReadOnly) {
    MakeMemory(DatabasePath(), 3);
    {
        test::RawDatabase raw(DatabasePath());
        // 7 must read as a newer schema, as the expected NewerSchema shows. The checks below
        // confirm that opening neither migrates nor writes the file.
        raw.Exec(QStringLiteral("PRAGMA user_version = 7"));
    }
    MemoryStore store(DatabasePath());
    EXPECT_EQ(store.Open().opening, Opening::NewerSchema);
    EXPECT_TRUE(store.IsOpen());
    EXPECT_FALSE(store.IsWritable());
    EXPECT_EQ(store.DueCards(Moment(DaysLater(2))).size(), 3u);
    EXPECT_FALSE(store.RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, DaysLater(2)));

    test::RawDatabase raw(DatabasePath());
    EXPECT_EQ(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), 7);
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 3);
    EXPECT_EQ(raw.Value(QStringLiteral("SELECT count(*) FROM cards")).toInt(), 3);
}

// Paths where no database can be made at all, even by root.
TEST_F(MemoryOpening, APathUnderAFileCannotBeWritten) {
    // A file takes the folder's name, so creating the path fails at its parent.
    WriteBytes(Root() / "玩家", "a file, not a folder");
    MemoryStore store(QString::fromStdString((Root() / "玩家" / "Memory.db").string()));
    EXPECT_EQ(store.Open().opening, Opening::CannotWrite);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, kStartMs));
    EXPECT_TRUE(store.DueCards(Moment(DaysLater(9))).empty());
    EXPECT_EQ(store.NextDueMs(), std::nullopt);
    // LastError carries the system's error text, here for a path whose parent is a file.
    EXPECT_EQ(store.LastError(), "Not a directory");
    EXPECT_EQ(ReadBytes(Root() / "玩家"), "a file, not a folder");
}

TEST_F(MemoryOpening, AFolderAtThePathCannotBeWritten) {
    // A folder with content sits where the database file would go. The check at the end proves
    // that content is left alone.
    std::filesystem::create_directory(DatabaseFile());
    WriteBytes(DatabaseFile() / "kept", "kept");
    MemoryStore store(DatabasePath());
    EXPECT_EQ(store.Open().opening, Opening::CannotWrite);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.LastError(), "Is a directory");
    EXPECT_FALSE(store.RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, kStartMs));
    EXPECT_EQ(ReadBytes(DatabaseFile() / "kept"), "kept");
}

// What the child of the read-only test found, as its exit status.
enum ReadOnlyFinding {
    kAsExpected = 0,
    kCouldNotDropRoot,
    kWrongOpening,
    kNotOpen,
    kClaimsWritable,
    kDueCardsUnread,
    kRoundAccepted,
};

// Runs as a user who may read the player's folder but not write it. The file permissions
// that say so do not stop root, so a child run as root gives up root for the "nobody" user
// first: then they hold.
ReadOnlyFinding OpenAsReader(const QString& path) {
    // setgroups must run while still root, and setgid before setuid, since neither is allowed once
    // the user id is dropped.
    if (geteuid() == 0) {
        constexpr uid_t kNobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
            return kCouldNotDropRoot;
        }
    }
    MemoryStore store(path);
    // A read-only memory is expected to open as CannotWrite yet stay open and readable.
    if (store.Open().opening != Opening::CannotWrite) return kWrongOpening;
    if (!store.IsOpen()) return kNotOpen;
    if (store.IsWritable()) return kClaimsWritable;
    if (store.DueCards(Moment(DaysLater(2))).size() != 3) return kDueCardsUnread;
    if (store.RecordRound({RatedOutcome("cat", "猫", Rating::Good)}, DaysLater(2))) {
        return kRoundAccepted;
    }
    return kAsExpected;
}

// A read-only memory file, in a folder the reader may or may not write (where SQLite could
// make its side files).
struct ReadOnlyPlace {
    const char* name;
    bool folderWritable;
};

const ReadOnlyPlace kReadOnlyPlaces[] = {
    {"InAReadOnlyFolder", false},
    {"InAWritableFolder", true},
};

class ReadOnlyMemory : public MemoryOpening, public ::testing::WithParamInterface<ReadOnlyPlace> {};

TEST_P(ReadOnlyMemory, IsReadButNotWritten) {
    MakeMemory(DatabasePath(), 3);
    const std::string bytes = ReadBytes(DatabaseFile());
    using std::filesystem::perms;
    // The file becomes read-only for everyone, and its bytes are kept to prove nothing is written.
    std::filesystem::permissions(DatabaseFile(),
                                 perms::owner_read | perms::group_read | perms::others_read);
    // Read and search bits only, so the reader can list and open the folder but not create files
    // in it.
    const perms readable = perms::owner_read | perms::owner_exec | perms::group_read |
                           perms::group_exec | perms::others_read | perms::others_exec;
    std::filesystem::permissions(Root(), GetParam().folderWritable ? perms::all : readable);

    // Only the forked child gives up root. _exit skips atexit handlers and destructors, so the
    // parent's test state is not torn down twice.
    const pid_t child = fork();
    if (child == 0) _exit(OpenAsReader(DatabasePath()));
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Write access is restored before any assertion can return early, so the temporary folder can
    // still be removed.
    std::filesystem::permissions(Root(), perms::owner_all);
    // The child may not exit normally, for example when killed by a signal; then it has no exit
    // status to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kAsExpected);
    EXPECT_EQ(ReadBytes(DatabaseFile()), bytes);
    // Nothing moved aside or made, but SQLite's side files where it could make them.
    for (const auto& entry : std::filesystem::directory_iterator(Root())) {
        const std::string name = entry.path().filename().string();
        // Only SQLite's shared-memory and log files are allowed, and only where the folder is
        // writable. Any other entry, such as an aside file, fails the check.
        if (GetParam().folderWritable && (name == "Memory.db-shm" || name == "Memory.db-wal")) {
            continue;
        }
        EXPECT_EQ(entry.path(), DatabaseFile());
    }
}

INSTANTIATE_TEST_SUITE_P(Places, ReadOnlyMemory, ::testing::ValuesIn(kReadOnlyPlaces),
                         test::RowName());

}  // namespace
}  // namespace glossimo
