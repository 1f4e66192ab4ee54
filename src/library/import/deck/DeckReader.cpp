// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/import/deck/DeckReader.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>

#include "library/import/ZipEntries.h"
#include "library/import/deck/ZstdBytes.h"
#include "library/import/text/HtmlText.h"

namespace glossimo {
namespace {
const QString kZstdCollection = QStringLiteral("collection.anki21b");
// Newest first: a newer export keeps an older collection beside its own for older programs.
const QString kCollections[] = {kZstdCollection, QStringLiteral("collection.anki21"),
                                QStringLiteral("collection.anki2")};
constexpr QChar kFieldSeparator = QChar(0x1F);

// The entry holding the collection to read; empty when the zip holds none.
QString CollectionEntry(ZipEntries& zip) {
    for (const QString& name : kCollections) {
        if (zip.Has(name)) return name;
    }
    return {};
}

// The zstd frames unpack within what is left of the package's budget, and spend it.
std::optional<QByteArray> CollectionBytes(ZipEntries& zip, const QString& entry) {
    const auto bytes = zip.Read(entry);
    if (!bytes || entry != kZstdCollection) return bytes;
    return UnpackZstd(*bytes, zip.Budget());
}

// The header's "file format write/read version" bytes: 2 for a write-ahead log, 1 for a
// rollback journal. SQLite gives a database in WAL mode a -wal and a -shm file beside it even
// when it only reads; the private copy says "rollback journal", so SQLite makes neither.
constexpr qsizetype kFormatVersionAt = 18;

void WithoutWriteAheadLog(QByteArray& collection) {
    if (collection.size() < kFormatVersionAt + 2) return;
    for (qsizetype at = kFormatVersionAt; at < kFormatVersionAt + 2; ++at) {
        if (collection[at] == 2) collection[at] = 1;
    }
}

// A field as plain text: sound references go, pictures go with the other tags.
QString FieldText(QString field) {
    static const QRegularExpression sound(QStringLiteral(R"(\[sound:[^\]]*\])"));
    field.remove(sound);
    return HtmlToPlainText(field);
}

SourcePair PairOf(const QString& fields, int line) {
    const QStringList parts = fields.split(kFieldSeparator);
    SourcePair pair{line, FieldText(parts[0]), {}, parts.size() > 1};
    if (pair.hasSecond) pair.second = FieldText(parts[1]);
    return pair;
}

// The notes' fields from the SQLite file at `path`, opened read-only; nothing when it is no
// collection of notes. The connection is this call's own, so calls may run on any thread.
std::optional<SourcePairs> ReadNotes(const QString& path) {
    const QString connection = QStringLiteral("deck-") + QUuid::createUuid().toString();
    std::optional<SourcePairs> pairs;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery query(database);
            query.setForwardOnly(true);
            if (query.exec(QStringLiteral("SELECT flds FROM notes ORDER BY id"))) {
                SourcePairs read;
                while (query.next()) {
                    read.push_back(
                        PairOf(query.value(0).toString(), static_cast<int>(read.size()) + 1));
                }
                // A page damaged past the first rows shows as an error only when reached.
                if (!query.lastError().isValid()) pairs = std::move(read);
            }
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return pairs;
}
}  // namespace

std::optional<SourcePairs> ReadCollection(QByteArray collection) {
    WithoutWriteAheadLog(collection);
    QTemporaryFile file;
    if (!file.open() || file.write(collection) != collection.size() || !file.flush()) {
        return std::nullopt;
    }
    return ReadNotes(file.fileName());
}

DeckNotes ReadDeck(ZipEntries& zip) {
    const QString entry = CollectionEntry(zip);
    if (entry.isEmpty()) return {};
    auto bytes = CollectionBytes(zip, entry);
    auto pairs = bytes ? ReadCollection(std::move(*bytes)) : std::nullopt;
    if (!pairs) return {DeckState::Damaged, {}};
    return {DeckState::Read, std::move(*pairs)};
}

}  // namespace glossimo
