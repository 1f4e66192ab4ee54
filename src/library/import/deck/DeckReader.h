// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

#include "library/import/SourcePair.h"

namespace glossimo {

class ZipEntries;

// What a flash-card deck package (.apkg, .colpkg) yields.
enum class DeckState {
    NoDeck,   // the zip holds no collection
    Damaged,  // it holds one that cannot be read as an SQLite collection of notes
    Read
};

struct DeckNotes {
    DeckState state = DeckState::NoDeck;
    // The first two fields of each note, in the order the notes were added, HTML as plain text
    // and media references left out; `line` is the note's 1-based place.
    SourcePairs pairs;
};

// The notes of an SQLite collection file's bytes, as ReadDeck gives them; nothing when the
// bytes are no SQLite database, are damaged, or hold no notes table. The bytes are read from a
// private temporary copy, marked as keeping a rollback journal so that SQLite leaves no -wal
// or -shm file beside it.
std::optional<SourcePairs> ReadCollection(QByteArray collection);

// The notes of the collection inside a deck package: collection.anki21b (zstd) when present,
// else collection.anki21, else collection.anki2, unpacked within the package's budget. The
// collection is opened read-only from a temporary copy; the package itself is never written.
DeckNotes ReadDeck(ZipEntries& zip);

}  // namespace glossimo
