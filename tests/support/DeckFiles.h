// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>
#include <string>
#include <vector>

// Flash-card deck packages written for tests, in memory: an SQLite collection through Qt SQL,
// packed with zstd as newer exports do, inside a zip through QuaZip.
namespace glossimo::test {

// Each note's fields, in the order they are added.
using DeckNotesTable = std::vector<QStringList>;

// How the database keeps its journal: a newer program saves its collection with a write-ahead
// log, which SQLite gives a -wal and a -shm file beside the database whenever it opens it.
enum class Journal { Rollback, WriteAheadLog };

// An SQLite database whose table `table` holds `notes`, fields joined by 0x1F as a collection
// stores them in its `notes` table.
QByteArray CollectionBytes(const DeckNotesTable& notes, const QString& table = "notes",
                           Journal journal = Journal::Rollback);

QByteArray ZstdBytes(const QByteArray& bytes);

// How a package stores its collection.
enum class DeckKind {
    Old,    // collection.anki2
    Plain,  // collection.anki21, beside an old collection holding another note
    Zstd    // collection.anki21b packed with zstd, beside an old collection holding another note
};

std::string DeckBytes(const DeckNotesTable& notes, DeckKind kind,
                      Journal journal = Journal::Rollback);

}  // namespace glossimo::test
