// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the memory: a writable database when possible, otherwise the most that can be read,
// and never a file lost. A file that is not a memory of ours is moved aside, never deleted.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include "memory/DatabaseAside.h"
#include "memory/MemorySchema.h"
#include "memory/MemoryStoreImpl.h"

namespace glossimo {
namespace {
// SQLite's primary result codes, the low byte of the extended ones.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// The memory is used on the window's thread: a lock another program holds is waited for a
// tenth of a second, not Qt's default of five seconds, before the store gives up for now.
const QString kBusyTimeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=100");

// What a file at the memory's path turned out to be. NotAMemory: not SQLite, damaged, or
// another program's database. Busy: another program holds a lock on it.
enum class Verdict { Usable, NotAMemory, NotWritable, Newer, Busy };

Verdict VerdictOf(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (code == kSqliteCorrupt || code == kSqliteNotADatabase) return Verdict::NotAMemory;
    if (code == kSqliteBusy || code == kSqliteLocked) return Verdict::Busy;
    return Verdict::NotWritable;
}

// The checks an opening runs on its connection, keeping the reason of the last that failed.
class Examination {
  public:
    explicit Examination(QSqlDatabase& database) : database_(database) {}

    // What an existing file is, read without writing anything.
    Verdict Examine() {
        QString version;
        if (Verdict verdict = Run(QStringLiteral("PRAGMA user_version"), &version);
            verdict != Verdict::Usable) {
            return verdict;
        }
        // A database of another program, with its own tables but no version: not ours to
        // change.
        if (version.toInt() == 0 && !HoldsNoTable(database_)) return Verdict::NotAMemory;
        if (Verdict verdict = CheckStructure(); verdict != Verdict::Usable) return verdict;
        return version.toInt() > MemorySchemaVersion() ? Verdict::Newer : Verdict::Usable;
    }

    // Makes a memory of ours ready to write: in the write-ahead log mode and at this build's
    // version.
    Verdict MakeReady() {
        const int version = SchemaVersionOf(database_);
        if (version < 0) return Verdict::NotWritable;
        if (Verdict verdict = ProbeWrite(version); verdict != Verdict::Usable) return verdict;
        // The log keeps a killed write from touching the database; NORMAL syncs it at
        // checkpoints only: a kill loses nothing committed, a power cut may lose the last
        // round, and the file stays whole either way.
        QString mode;
        if (Verdict verdict = Run(QStringLiteral("PRAGMA journal_mode = WAL"), &mode);
            verdict != Verdict::Usable) {
            return verdict;
        }
        if (mode != QLatin1String("wal")) return Verdict::NotWritable;
        Run(QStringLiteral("PRAGMA synchronous = NORMAL"));
        return MigrateSchema(database_, MemorySchemaSteps()) ? Verdict::Usable
                                                             : Verdict::NotWritable;
    }

    const QString& Failure() const { return failure_; }

  private:
    // Runs a statement; the verdict on failure follows the error.
    Verdict Run(const QString& statement, QString* firstValue = nullptr) {
        QSqlQuery query(database_);
        if (!query.exec(statement)) {
            failure_ = ReasonOf(query.lastError());
            return VerdictOf(query.lastError());
        }
        if (firstValue && query.next()) *firstValue = query.value(0).toString();
        return Verdict::Usable;
    }

    // Reads the whole file's structure: a database cut short or garbled past its first page
    // reads well until its broken pages are reached.
    Verdict CheckStructure() {
        QString result;
        const Verdict verdict = Run(QStringLiteral("PRAGMA quick_check(1)"), &result);
        if (verdict != Verdict::Usable) return verdict;
        return result == QLatin1String("ok") ? Verdict::Usable : Verdict::NotAMemory;
    }

    // A write that changes nothing: it fails where the file, its folder or its side files
    // cannot be written, or another program is writing, before any round is played.
    Verdict ProbeWrite(int version) {
        Verdict verdict = Run(QStringLiteral("BEGIN IMMEDIATE"));
        if (verdict != Verdict::Usable) return verdict;
        verdict = Run(QStringLiteral("PRAGMA user_version = %1").arg(version));
        Run(QStringLiteral("ROLLBACK"));
        return verdict;
    }

    QSqlDatabase& database_;
    QString failure_;
};

// Whether the cards can be read: the check of a read-only opening.
bool ReadsCards(QSqlDatabase& database) {
    QSqlQuery query(database);
    return query.exec(QStringLiteral("SELECT count(*) FROM cards")) && query.next();
}

// The system's reason why the file at `path`, or its folder, cannot be opened for writing
// ("Is a directory", "Not a directory", "Permission denied"); empty when it can. Never makes a
// file.
QString FileError(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return {};
    return file.errorString();
}
}  // namespace

void MemoryStore::Impl::Close() {
    if (database.isValid()) database.close();
    writable = false;
}

bool MemoryStore::Impl::Connect(const QString& name, const QString& options) {
    Close();
    if (!database.isValid()) {
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    }
    database.setDatabaseName(name);
    database.setConnectOptions(options.isEmpty() ? kBusyTimeout
                                                 : options + QLatin1Char(';') + kBusyTimeout);
    if (!database.open()) {
        lastError = ReasonOf(database.lastError());
        return false;
    }
    // The due cards lie all over the cards table: 16 MB of page cache holds the table of
    // 100,000 cards, and reading through a memory map spares a system call per page. The map
    // covers only what the file holds when read.
    QSqlQuery(database).exec(QStringLiteral("PRAGMA cache_size = -16384"));
    QSqlQuery(database).exec(QStringLiteral("PRAGMA mmap_size = 268435456"));
    return true;
}

// A database that cannot be written is read as it is. In a folder where even the log's index
// cannot be made, it is read as an unchanging file: nothing else writes it meanwhile, since
// nothing can.
bool MemoryStore::Impl::OpenReadOnly() {
    if (Connect(path, QStringLiteral("QSQLITE_OPEN_READONLY")) && ReadsCards(database)) {
        return true;
    }
    QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    uri.setScheme(QStringLiteral("file"));
    uri.setQuery(QStringLiteral("immutable=1"));
    if (Connect(uri.toString(QUrl::FullyEncoded),
                QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI")) &&
        ReadsCards(database)) {
        return true;
    }
    Close();
    return false;
}

MemoryStore::OpenReport MemoryStore::Impl::OpenDatabase() {
    using Opening = MemoryStore::Opening;
    lastError.clear();
    const QFileInfo file(path);
    const bool existed = file.exists();
    if (file.isDir() || !QDir().mkpath(file.absolutePath())) {
        Close();
        lastError = FileError(path);
        return {Opening::CannotWrite, {}};
    }
    // An existing file is examined read-only first: one that is not ours stays as it was, side
    // files included, until it is moved aside.
    Examination examination(database);
    Verdict verdict = Verdict::Usable;
    if (existed) {
        verdict = Connect(path, QStringLiteral("QSQLITE_OPEN_READONLY")) ? examination.Examine()
                                                                         : Verdict::NotWritable;
    }
    // A newer memory stays open read-only as examined.
    if (verdict == Verdict::Newer) return {Opening::NewerSchema, {}};
    QString movedTo;
    if (verdict == Verdict::NotAMemory) {
        Close();
        const std::optional<QString> aside = MoveDatabaseAside(path);
        if (!aside) return {Opening::CannotWrite, {}};
        movedTo = *aside;
        verdict = Verdict::Usable;
    }
    if (verdict == Verdict::Usable) {
        verdict = Connect(path, {}) ? examination.MakeReady() : Verdict::NotWritable;
    }
    if (verdict == Verdict::Usable) {
        writable = true;
        if (!movedTo.isEmpty()) return {Opening::MovedAside, movedTo};
        return {existed ? Opening::Opened : Opening::Created, {}};
    }
    if (!examination.Failure().isEmpty()) lastError = examination.Failure();
    // Another program's lock passes: the connection stays as it is, reading what the lock lets
    // it, until the memory is opened again.
    if (verdict == Verdict::Busy) return {Opening::Busy, movedTo};
    if (!OpenReadOnly() && QFileInfo::exists(path)) {
        const QString reason = FileError(path);
        if (!reason.isEmpty()) lastError = reason;
    }
    return {Opening::CannotWrite, movedTo};
}

}  // namespace glossimo
