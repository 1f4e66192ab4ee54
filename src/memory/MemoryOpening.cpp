// Opening the memory: a writable database when possible, otherwise the most that can be read,
// and never a file lost. A file that is not a memory of ours is moved aside, never deleted.
#include <QDir>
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
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// What a file at the memory's path turned out to be. NotAMemory: not SQLite, damaged, or
// another program's database.
enum class Verdict { Usable, NotAMemory, NotWritable, Newer };

bool IsDamageError(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// Runs a statement; the verdict on failure follows the error.
Verdict Run(QSqlDatabase& database, const QString& statement, QString* firstValue = nullptr) {
    QSqlQuery query(database);
    if (!query.exec(statement)) {
        return IsDamageError(query.lastError()) ? Verdict::NotAMemory : Verdict::NotWritable;
    }
    if (firstValue && query.next()) *firstValue = query.value(0).toString();
    return Verdict::Usable;
}

// Reads the whole file's structure: a database cut short or garbled past its first page reads
// well until its broken pages are reached.
Verdict CheckStructure(QSqlDatabase& database) {
    QString result;
    const Verdict verdict = Run(database, QStringLiteral("PRAGMA quick_check(1)"), &result);
    if (verdict != Verdict::Usable) return verdict;
    return result == QLatin1String("ok") ? Verdict::Usable : Verdict::NotAMemory;
}

// A write that changes nothing: it fails where the file, its folder or its side files cannot
// be written, before any round is played.
Verdict ProbeWrite(QSqlDatabase& database, int version) {
    Verdict verdict = Run(database, QStringLiteral("BEGIN IMMEDIATE"));
    if (verdict != Verdict::Usable) return verdict;
    verdict = Run(database, QStringLiteral("PRAGMA user_version = %1").arg(version));
    Run(database, QStringLiteral("ROLLBACK"));
    return verdict;
}

// What an existing file is, read without writing anything.
Verdict Examine(QSqlDatabase& database) {
    QString version;
    if (Verdict verdict = Run(database, QStringLiteral("PRAGMA user_version"), &version);
        verdict != Verdict::Usable) {
        return verdict;
    }
    // A database of another program, with its own tables but no version: not ours to change.
    if (version.toInt() == 0 && !HoldsNoTable(database)) return Verdict::NotAMemory;
    if (Verdict verdict = CheckStructure(database); verdict != Verdict::Usable) return verdict;
    return version.toInt() > MemorySchemaVersion() ? Verdict::Newer : Verdict::Usable;
}

// Makes a memory of ours ready to write: in the write-ahead log mode and at this build's
// version.
Verdict MakeReady(QSqlDatabase& database) {
    const int version = SchemaVersionOf(database);
    if (version < 0) return Verdict::NotWritable;
    if (Verdict verdict = ProbeWrite(database, version); verdict != Verdict::Usable) {
        return verdict;
    }
    // The log keeps a killed write from touching the database; NORMAL syncs it at checkpoints
    // only: a kill loses nothing committed, a power cut may lose the last round, and the file
    // stays whole either way.
    QString mode;
    if (Verdict verdict = Run(database, QStringLiteral("PRAGMA journal_mode = WAL"), &mode);
        verdict != Verdict::Usable) {
        return verdict;
    }
    if (mode != QLatin1String("wal")) return Verdict::NotWritable;
    Run(database, QStringLiteral("PRAGMA synchronous = NORMAL"));
    return MigrateSchema(database, MemorySchemaSteps()) ? Verdict::Usable : Verdict::NotWritable;
}

// Whether the cards can be read: the check of a read-only opening.
bool ReadsCards(QSqlDatabase& database) {
    QSqlQuery query(database);
    return query.exec(QStringLiteral("SELECT count(*) FROM cards")) && query.next();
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
    database.setConnectOptions(options);
    if (!database.open()) return false;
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
    const QFileInfo file(path);
    const bool existed = file.exists();
    if (file.isDir() || !QDir().mkpath(file.absolutePath())) {
        Close();
        return {Opening::CannotWrite, {}};
    }
    // An existing file is examined read-only first: one that is not ours stays as it was, side
    // files included, until it is moved aside.
    Verdict verdict = Verdict::Usable;
    if (existed) {
        verdict = Connect(path, QStringLiteral("QSQLITE_OPEN_READONLY")) ? Examine(database)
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
        verdict = Connect(path, {}) ? MakeReady(database) : Verdict::NotWritable;
    }
    if (verdict == Verdict::Usable) {
        writable = true;
        if (!movedTo.isEmpty()) return {Opening::MovedAside, movedTo};
        return {existed ? Opening::Opened : Opening::Created, {}};
    }
    OpenReadOnly();
    return {Opening::CannotWrite, movedTo};
}

}  // namespace glossimo
