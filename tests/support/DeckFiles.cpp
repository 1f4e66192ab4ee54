// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeckFiles.h"

#include <zstd.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "SheetFiles.h"

namespace glossimo::test {
namespace {
// What a newer export leaves in its old collection for programs that cannot read the new one.
const DeckNotesTable kOlderProgramsNote = {{"Please update to the latest version", "请更新"}};

// Builds the SQLite file under a fixed connection name. The QSqlDatabase and QSqlQuery live in an
// inner scope, so no handle is left when removeDatabase drops the connection, as Qt requires.
void WriteNotes(const QString& path, const DeckNotesTable& notes, const QString& table,
                Journal journal) {
    const QString connection = QStringLiteral("deck-files");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        database.open();
        QSqlQuery query(database);
        // The journal mode is set before the table exists, so every write after it uses the
        // write-ahead log.
        if (journal == Journal::WriteAheadLog) query.exec("PRAGMA journal_mode=WAL");
        query.exec("CREATE TABLE " + table +
                   " (id INTEGER PRIMARY KEY, mid INTEGER, flds TEXT NOT NULL)");
        // The table name is joined into the SQL text, since it cannot be bound. Every note gets
        // mid 1.
        query.prepare("INSERT INTO " + table + " (id, mid, flds) VALUES (?, 1, ?)");
        // Ids that grow as the notes were added, as the creation times a program uses.
        qint64 id = 1'700'000'000'000;
        for (const QStringList& fields : notes) {
            // The first note gets id 1700000000000, the second 1700000000001, and so on in the
            // order of the notes.
            query.addBindValue(id++);
            // The 0x1F unit separator joins the fields, as a collection's flds column keeps them.
            query.addBindValue(fields.join(QChar(0x1F)));
            query.exec();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
}
}  // namespace

// Writes the database in a temporary folder and reads its bytes back; the folder and the file go
// away when the function returns.
QByteArray CollectionBytes(const DeckNotesTable& notes, const QString& table, Journal journal) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("collection"));
    WriteNotes(path, notes, table, journal);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray ZstdBytes(const QByteArray& bytes) {
    // ZSTD_compressBound gives the largest size compression can produce, so the output always
    // fits; the buffer is then shrunk to the size actually written, at level 3.
    QByteArray packed(static_cast<qsizetype>(ZSTD_compressBound(bytes.size())), Qt::Uninitialized);
    const size_t size =
        ZSTD_compress(packed.data(), packed.size(), bytes.constData(), bytes.size(), 3);
    packed.resize(static_cast<qsizetype>(size));
    return packed;
}

// Old packs only collection.anki2. Plain and Zstd also hold an anki2 with the single update note
// beside the real collection, and Zstd packs both that collection and the "{}" media map with
// zstd.
std::string DeckBytes(const DeckNotesTable& notes, DeckKind kind, Journal journal) {
    const QByteArray media = "{}";
    switch (kind) {
        case DeckKind::Old:
            return ZipBytes(
                {{"collection.anki2", CollectionBytes(notes, "notes", journal)}, {"media", media}});
        case DeckKind::Plain:
            return ZipBytes({{"collection.anki2", CollectionBytes(kOlderProgramsNote)},
                             {"collection.anki21", CollectionBytes(notes, "notes", journal)},
                             {"media", media}});
        case DeckKind::Zstd:
            return ZipBytes(
                {{"collection.anki2", CollectionBytes(kOlderProgramsNote)},
                 {"collection.anki21b", ZstdBytes(CollectionBytes(notes, "notes", journal))},
                 {"media", ZstdBytes(media)}});
    }
    // Reached only for a value outside the three kinds, and it gives an empty string.
    return {};
}

}  // namespace glossimo::test
